#pragma once

#include "solver/search_grid.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace celvo {

// Whether the cells fixed so far still allow a solution at all: the pruning of the ordered
// search. The ordered search must branch on the last open cell to keep the order of its
// solutions, and a value that leads into a part of the tree without solutions would cost it
// that whole part; this check answers the question with a branching order of its own and hands
// back a witness, a solution that the ordered search can follow without asking again.
//
// The check is a depth-first search that probes before it branches: every open cell is given
// each of its values in turn and propagated; a value that contradicts is removed (and its
// removal propagated) until no probe contradicts, and the cell whose values settle most is the
// one branched on. Probing settles most of what a human solver would call logic, so the search
// below stays small.
//
// A probe's outcome depends only on the lines its propagation solved, so it is kept, with the
// set of those lines and the clock of the grid, and the probe is run again only once one
// of those lines has changed. That makes a node's probing cost what its branch changed, not the
// size of the grid, and the outcomes carry over from one check to the next. On a grid with very
// many open cells even that costs more than most searches below it, so there a check probes
// only after its first dead end and backs off while probing removes nothing.
class CSubtreeCheck {
public:
    enum class Answer { Solution, NoSolution, Stopped, GaveUp };

    struct Tuning {
        bool probe = true; // probe before branching; else branch on the last open cell
    };

    // `stopRequests` is read (never changed) between probes: a pending request ends a check.
    CSubtreeCheck(CSearchGrid& grid, const std::atomic<std::int32_t>& stopRequests, Tuning tuning);

    // Runs on the grid as it stands; with `maxNodes` (0: no limit) it gives up after that many
    // search nodes, and with `probesUntil` (0: no limit) once Probes() reaches it, undoing its
    // search. Cells that follow from it, and the values probing removed, stay in the grid
    // (trailed, for the caller to undo); everything the search below found is undone. On
    // Solution, `witness` holds every cell's one value.
    Answer Check(std::vector<CellMask>& witness, std::uint64_t maxNodes = 0,
                 std::uint64_t probesUntil = 0);

    // Probes every open cell of the grid as it stands, without a search, until no probe
    // removes a value; what it removes stays in the grid (trailed). Solution when it met one
    // (held in `witness`), NoSolution on a contradiction, Stopped on a stop request, GaveUp when
    // cells stay open.
    Answer ProbeToFixpoint(std::vector<CellMask>& witness);

    // Search nodes and probes run by all checks so far, for measurements.
    std::uint64_t Nodes() const { return m_nodes; }
    std::uint64_t Probes() const { return m_probes; }

private:
    enum class Node { Open, Solved, Failed, Stopped };

    struct Frame {
        std::int32_t cell;
        CellMask untried;
        std::size_t trailMark;
    };

    // What a probe of every value of a cell found, while its lines stay as they were (the lines
    // the probes solved are kept beside, in m_recordLines).
    struct ProbeRecord {
        std::uint64_t clock = 0; // the grid's clock when it was made; 0: never probed
        std::int64_t score = 0;  // product over the values of (cells settled + 1)
    };

    // Open cells above which a check probes only after a dead end (measured on the benchmark).
    static constexpr int THRIFTY_CELLS = 4096;
    static constexpr int MAX_BACKOFF = 12;

    // Propagates and probes the node the grid stands at; on Open, `branch` is the cell to
    // branch on, on Solved `witness` holds the solution found.
    Node Settle(int& branch, std::vector<CellMask>& witness);
    // Probes until no value is removed.
    Node Probe(std::vector<CellMask>& witness);
    // One pass over the open cells whose records no longer hold; sets `removed` when it
    // removed a value.
    Node ProbePass(std::vector<CellMask>& witness, bool& removed);
    // Gives `cell` the value and propagates, then undoes it. False when it contradicts, else
    // `settled` says what it settled and the lines it solved are added to m_probeLines; `solved`
    // when it settled every cell, which `witness` then holds.
    bool ProbeValue(int cell, CellMask value, int& settled, bool& solved,
                    std::vector<CellMask>& witness);
    // The open cell with the best score from its last probe (the last such cell on a tie).
    int BestScored() const;
    bool StopRequested() const { return m_stopRequests.load(std::memory_order_relaxed) != 0; }

    CSearchGrid& m_grid;
    const std::atomic<std::int32_t>& m_stopRequests;
    Tuning m_tuning;
    std::vector<Frame> m_frames;
    std::vector<ProbeRecord> m_records; // per cell
    // Per cell, the lines its last probes solved (the grid's LineWords() words each), so that a
    // change elsewhere leaves the record standing.
    std::vector<std::uint64_t> m_recordLines;
    std::vector<std::uint64_t> m_probeLines; // scratch: the lines the probes of one cell solved
    bool m_thrifty = false;                  // a large grid: probing lazily, backing off
    int m_fruitless = 0;                     // probed nodes in a row that removed nothing
    std::uint64_t m_skip = 0;                // nodes left to branch on without probing
    std::uint64_t m_removals = 0;
    std::uint64_t m_nodes = 0;
    std::uint64_t m_probes = 0;
};

} // namespace celvo
