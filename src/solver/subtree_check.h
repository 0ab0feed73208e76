#pragma once

#include "search_grid.h"

#include <atomic>
#include <cstdint>
#include <vector>

// Whether the cells fixed so far still allow a solution at all: the pruning of the ordered
// search. The ordered search must branch on the last open cell to keep the order of its
// solutions, and a value that leads into a part of the tree without solutions would cost it
// that whole part; this check answers the question with a branching order of its own and hands
// back a witness, a solution that the ordered search can follow without asking again.
//
// The check is a depth-first search that probes before it branches: every open cell is given
// each of its values in turn and propagated; a value that contradicts is removed (and its
// removal propagated), and the cell whose values settle most cells is the one branched on.
// Probing alone settles most of what a human solver would call "logic", so the search below it
// stays small. Probing is costly on a large grid, so a node probes only while it pays: each
// pass is cut short once it has removed a value, which is propagated first, and a node gives
// up probing for plain branching on the most settling cell seen when a full pass removes
// nothing.
class CSubtreeCheck {
public:
    enum class Answer { Solution, NoSolution, Stopped };

    struct Tuning {
        bool probe = true; // probe before branching; else branch on the last open cell
    };

    // `stopRequests` is read (never changed) between probes: a pending request ends a check.
    CSubtreeCheck(CSearchGrid& grid, const std::atomic<std::int32_t>& stopRequests, Tuning tuning);

    // Runs on the grid as it stands. Cells that follow from it, and the values probing removed,
    // stay in the grid (trailed, for the caller to undo); everything the search below found is
    // undone. On Solution, `witness` holds every cell's one value. Probing starts with the open
    // cells of the lines changed since trail mark `since` (ALL_CELLS: every open cell).
    Answer Check(std::vector<CellMask>& witness, std::size_t since);
    static constexpr std::size_t ALL_CELLS = std::size_t(-1);

    // Search nodes and probes run by all checks so far, for measurements.
    std::uint64_t Nodes() const { return m_nodes; }
    std::uint64_t Probes() const { return m_probes; }

private:
    enum class Node { Open, Solved, Failed, Stopped };

    struct Frame {
        std::int32_t cell;
        CellMask untried;
        std::size_t trailMark;
        std::size_t probeSince; // the trail mark from which the frame's children probe
    };
    static constexpr int MAX_BACKOFF = 12;
    static constexpr int THRIFTY_CELLS = 4096; // open cells; measured on the benchmark

    // Propagates and probes the node the grid stands at; on Open, `branch` is the cell to branch
    // on, on Solved `witness` holds the solution found.
    Node Settle(int& branch, std::vector<CellMask>& witness, std::size_t since);
    // The open cell with the best score from its last probe (the last such cell on a tie).
    int BestScored() const;
    Node Probe(int& branch, std::vector<CellMask>& witness, std::size_t since);
    // Probes the open cells of the lines marked in m_lineChanged once; sets `removed` when a
    // value was removed.
    Node ProbePass(std::vector<CellMask>& witness, bool& removed);
    // Marks the lines of the cells changed since trail mark `since`.
    void MarkChangedLines(std::size_t since);
    bool StopRequested() const { return m_stopRequests.load(std::memory_order_relaxed) != 0; }

    CSearchGrid& m_grid;
    const std::atomic<std::int32_t>& m_stopRequests;
    Tuning m_tuning;
    std::vector<Frame> m_frames;
    std::vector<std::uint8_t> m_lineChanged; // rows, then columns
    std::vector<int> m_score;                // per cell: its score when last probed
    bool m_thrifty = false;                  // probing on a large grid: lazily, backing off
    bool m_probed = false;                   // the last node settled was probed
    int m_fruitless = 0;                     // probed nodes in a row that removed nothing
    std::uint64_t m_skip = 0;                // nodes left to branch on without probing
    std::uint64_t m_removals = 0;
    std::uint64_t m_nodes = 0;
    std::uint64_t m_probes = 0;
};
