#include "subtree_check.h"

#include <algorithm>
#include <climits>

CSubtreeCheck::CSubtreeCheck(CSearchGrid& grid, const std::atomic<std::int32_t>& stopRequests,
                             Tuning tuning)
    : m_grid(grid), m_stopRequests(stopRequests), m_tuning(tuning),
      m_lineChanged(std::size_t(grid.Rows() + grid.Cols()), 0),
      m_score(std::size_t(grid.CellCount()), 0) {}

CSubtreeCheck::Answer CSubtreeCheck::Check(std::vector<CellMask>& witness, std::size_t since) {
    m_frames.clear();
    m_fruitless = 0;
    // On a large grid a round of probing costs more than most searches below it: there it
    // waits for the first dead end, and backs off while it removes nothing.
    m_thrifty = m_grid.UndeterminedCount() > THRIFTY_CELLS;
    m_skip = m_thrifty ? UINT64_MAX : 0;
    int branch = -1;
    ++m_nodes;
    Node node = Settle(branch, witness, since);
    for (;;) {
        switch (node) {
        case Node::Solved:
        case Node::Stopped:
            if (!m_frames.empty())
                m_grid.UndoTo(m_frames.front().trailMark);
            m_frames.clear();
            return node == Node::Solved ? Answer::Solution : Answer::Stopped;
        case Node::Open:
            // A child probes the lines changed since the last probing on its path.
            if (m_probed)
                since = m_grid.TrailMark();
            m_frames.push_back({branch, m_grid.Mask(branch), m_grid.TrailMark(), since});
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
        ++m_nodes;
        since = m_frames.back().probeSince;
        node = Settle(branch, witness, since);
    }
}

CSubtreeCheck::Node CSubtreeCheck::Settle(int& branch, std::vector<CellMask>& witness,
                                          std::size_t since) {
    if (!m_grid.Propagate())
        return Node::Failed;
    if (m_grid.UndeterminedCount() == 0) {
        witness = m_grid.Masks();
        return Node::Solved;
    }
    if (StopRequested())
        return Node::Stopped;
    m_probed = false;
    if (!m_tuning.probe) {
        branch = m_grid.LastUndetermined(m_grid.CellCount());
        return Node::Open;
    }
    // Probing pays where it removes values; on a stretch of nodes where it removes nothing it
    // runs at exponentially longer intervals, until a removal or a dead end.
    if (m_skip > 0) {
        --m_skip;
        branch = BestScored();
        return Node::Open;
    }
    m_probed = true;
    const std::uint64_t removalsBefore = m_removals;
    const Node node = Probe(branch, witness, since);
    if (m_removals != removalsBefore) {
        m_fruitless = 0;
    } else if (m_thrifty) {
        m_fruitless = std::min(m_fruitless + 1, MAX_BACKOFF);
        m_skip = (std::uint64_t(1) << m_fruitless) - 1;
    }
    return node;
}

int CSubtreeCheck::BestScored() const {
    int best = -1;
    for (int cell = m_grid.NextUndetermined(0); cell >= 0;
         cell = m_grid.NextUndetermined(cell + 1)) {
        if (best < 0 || m_score[cell] >= m_score[best])
            best = cell;
    }
    return best;
}

void CSubtreeCheck::MarkChangedLines(std::size_t since) {
    const int rows = m_grid.Rows(), cols = m_grid.Cols();
    if (since == ALL_CELLS) {
        std::fill(m_lineChanged.begin(), m_lineChanged.end(), 1);
        return;
    }
    for (std::size_t i = since; i < m_grid.TrailMark(); ++i) {
        const int cell = m_grid.ChangedCell(i);
        m_lineChanged[cell / cols] = 1;
        m_lineChanged[rows + cell % cols] = 1;
    }
}

CSubtreeCheck::Node CSubtreeCheck::Probe(int& branch, std::vector<CellMask>& witness,
                                         std::size_t since) {
    // The trail since `since` holds the changes of this node's branch and propagation: only
    // their lines are probed first, then the lines that the removals of each pass changed.
    for (bool removed = true; removed;) {
        std::fill(m_lineChanged.begin(), m_lineChanged.end(), 0);
        MarkChangedLines(since);
        since = m_grid.TrailMark();
        removed = false;
        const Node node = ProbePass(witness, removed);
        if (node != Node::Open)
            return node;
    }
    // Branch on the cell whose values settle most, as far as the probes know.
    branch = BestScored();
    return Node::Open;
}

CSubtreeCheck::Node CSubtreeCheck::ProbePass(std::vector<CellMask>& witness, bool& removed) {
    const int rows = m_grid.Rows(), cols = m_grid.Cols();
    for (int cell = m_grid.NextUndetermined(0); cell >= 0;
         cell = m_grid.NextUndetermined(cell + 1)) {
        if (!m_lineChanged[cell / cols] && !m_lineChanged[rows + cell % cols])
            continue;
        const CellMask values = m_grid.Mask(cell);
        CellMask impossible = 0;

        // The product of (cells settled + 1) over the values that fit: high when every value
        // settles much, so that both sides of the branch are small.
        std::int64_t score = 1;
        for (CellMask rest = values; rest != 0; rest &= CellMask(rest - 1)) {
            if ((++m_probes & 63) == 0 && StopRequested())
                return Node::Stopped;
            const CellMask value = CellMask(rest & -rest);
            const std::size_t mark = m_grid.TrailMark();
            const int openBefore = m_grid.UndeterminedCount();
            m_grid.Restrict(cell, value);
            const bool fits = m_grid.Propagate();
            if (fits && m_grid.UndeterminedCount() == 0) {
                witness = m_grid.Masks();
                m_grid.UndoTo(mark);
                return Node::Solved;
            }
            const int settled = openBefore - m_grid.UndeterminedCount();
            m_grid.UndoTo(mark);
            if (fits)
                score = std::min<std::int64_t>(score * (settled + 1), INT_MAX);
            else
                impossible |= value;
        }
        if (impossible == 0) {
            m_score[cell] = int(score);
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
