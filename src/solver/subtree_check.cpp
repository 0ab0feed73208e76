#include "solver/subtree_check.h"

#include <algorithm>
#include <climits>

namespace celvo {

CSubtreeCheck::CSubtreeCheck(CSearchGrid& grid, const std::atomic<std::int32_t>& stopRequests,
                             Tuning tuning)
    : m_grid(grid), m_stopRequests(stopRequests), m_tuning(tuning),
      m_records(std::size_t(grid.CellCount())),
      m_recordLines(std::size_t(grid.CellCount()) * std::size_t(grid.LineWords())),
      m_probeLines(std::size_t(grid.LineWords())) {}

CSubtreeCheck::Answer CSubtreeCheck::Check(std::vector<CellMask>& witness, std::uint64_t maxNodes,
                                           std::uint64_t probesUntil) {
    const std::uint64_t nodesBefore = m_nodes;
    m_frames.clear();
    m_fruitless = 0;
    m_thrifty = m_grid.UndeterminedCount() > THRIFTY_CELLS;
    m_skip = m_thrifty ? UINT64_MAX : 0;
    int branch = -1;
    ++m_nodes;
    Node node = Settle(branch, witness);
    for (;;) {
        switch (node) {
        case Node::Solved:
        case Node::Stopped:
            if (!m_frames.empty())
                m_grid.UndoTo(m_frames.front().trailMark);
            m_frames.clear();
            return node == Node::Solved ? Answer::Solution : Answer::Stopped;
        case Node::Open:
            m_frames.push_back({branch, m_grid.Mask(branch), m_grid.TrailMark()});
            break;
        case Node::Failed:
            m_fruitless = 0; // a dead end: probing is worth its cost again
            m_skip = 0;
            break;
        }
        // The next value of the deepest frame that has one left.
        while (!m_frames.empty()) {
            Frame& frame = m_frames.back();
            m_grid.UndoTo(frame.trailMark);
            if (frame.untried != 0) {
                m_grid.FixNextUntried(frame.cell, frame.untried);
                break;
            }
            m_frames.pop_back();
        }
        if (m_frames.empty())
            return Answer::NoSolution;
        if ((maxNodes != 0 && m_nodes - nodesBefore >= maxNodes) ||
            (probesUntil != 0 && m_probes >= probesUntil)) {
            m_grid.UndoTo(m_frames.front().trailMark);
            m_frames.clear();
            return Answer::GaveUp;
        }
        ++m_nodes;
        node = Settle(branch, witness);
    }
}

CSubtreeCheck::Answer CSubtreeCheck::ProbeToFixpoint(std::vector<CellMask>& witness) {
    m_thrifty = false;
    m_skip = 0;
    if (!m_grid.Propagate())
        return Answer::NoSolution;
    if (m_grid.UndeterminedCount() == 0) {
        witness = m_grid.Masks();
        return Answer::Solution;
    }
    switch (Probe(witness)) {
    case Node::Solved:
        return Answer::Solution;
    case Node::Failed:
        return Answer::NoSolution;
    case Node::Stopped:
        return Answer::Stopped;
    case Node::Open:
        break;
    }
    return Answer::GaveUp;
}

CSubtreeCheck::Node CSubtreeCheck::Settle(int& branch, std::vector<CellMask>& witness) {
    if (!m_grid.Propagate())
        return Node::Failed;
    if (m_grid.UndeterminedCount() == 0) {
        witness = m_grid.Masks();
        return Node::Solved;
    }
    if (StopRequested())
        return Node::Stopped;
    if (!m_tuning.probe) {
        branch = m_grid.LastUndetermined(m_grid.CellCount());
        return Node::Open;
    }
    if (m_skip > 0) {
        --m_skip;
    } else {
        const std::uint64_t removalsBefore = m_removals;
        const Node node = Probe(witness);
        if (node != Node::Open)
            return node;
        if (m_removals != removalsBefore) {
            m_fruitless = 0;
        } else if (m_thrifty) {
            m_fruitless = std::min(m_fruitless + 1, MAX_BACKOFF);
            m_skip = (std::uint64_t(1) << m_fruitless) - 1;
        }
    }
    branch = BestScored();
    return Node::Open;
}

CSubtreeCheck::Node CSubtreeCheck::Probe(std::vector<CellMask>& witness) {
    for (bool removed = true; removed;) {
        removed = false;
        const Node node = ProbePass(witness, removed);
        if (node != Node::Open)
            return node;
    }
    return Node::Open;
}

CSubtreeCheck::Node CSubtreeCheck::ProbePass(std::vector<CellMask>& witness, bool& removed) {
    for (int cell = m_grid.NextUndetermined(0); cell >= 0;
         cell = m_grid.NextUndetermined(cell + 1)) {
        ProbeRecord& record = m_records[cell];
        std::uint64_t* recordLines = &m_recordLines[std::size_t(cell) * m_probeLines.size()];
        if (record.clock != 0 && !m_grid.LinesChangedSince(recordLines, record.clock))
            continue; // every probe of the cell would run as it ran then
        const CellMask values = m_grid.Mask(cell);
        CellMask impossible = 0;
        std::int64_t score = 1;
        std::fill(m_probeLines.begin(), m_probeLines.end(), 0);
        for (CellMask rest = values; rest != 0; rest &= CellMask(rest - 1)) {
            if ((++m_probes & 63) == 0 && StopRequested())
                return Node::Stopped;
            const CellMask value = CellMask(rest & -rest);
            int settled = 0;
            bool solved = false;
            if (!ProbeValue(cell, value, settled, solved, witness))
                impossible |= value;
            else if (solved)
                return Node::Solved;
            else
                score = std::min<std::int64_t>(score * (settled + 1), INT_MAX);
        }
        if (impossible == 0) {
            record = {m_grid.Clock(), score};
            std::copy(m_probeLines.begin(), m_probeLines.end(), recordLines);
            continue;
        }
        const CellMask left = CellMask(values & ~impossible);
        if (left == 0)
            return Node::Failed;
        m_grid.Restrict(cell, left);
        if (!m_grid.Propagate())
            return Node::Failed;
        if (m_grid.UndeterminedCount() == 0) {
            witness = m_grid.Masks();
            return Node::Solved;
        }
        removed = true;
        ++m_removals;
    }
    return Node::Open;
}

bool CSubtreeCheck::ProbeValue(int cell, CellMask value, int& settled, bool& solved,
                               std::vector<CellMask>& witness) {
    m_grid.SetStamping(false);
    const std::size_t mark = m_grid.TrailMark();
    const int openBefore = m_grid.UndeterminedCount();
    m_grid.Restrict(cell, value);
    const bool fits = m_grid.Propagate();
    settled = openBefore - m_grid.UndeterminedCount();
    // The lines solved are the row and column of every cell changed: each change queues them.
    for (std::size_t i = mark; i < m_grid.TrailMark(); ++i)
        m_grid.AddCellLines(m_grid.ChangedCell(i), m_probeLines.data());
    solved = fits && m_grid.UndeterminedCount() == 0;
    if (solved)
        witness = m_grid.Masks();
    m_grid.UndoTo(mark);
    m_grid.SetStamping(true);
    return fits;
}

int CSubtreeCheck::BestScored() const {
    int best = -1;
    for (int cell = m_grid.NextUndetermined(0); cell >= 0;
         cell = m_grid.NextUndetermined(cell + 1)) {
        if (best < 0 || m_records[cell].score >= m_records[best].score)
            best = cell;
    }
    return best;
}

} // namespace celvo
