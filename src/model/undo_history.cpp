#include "model/undo_history.h"

#include <algorithm>

namespace celvo {

namespace {

// Equal entries between two changed ones that are still stored with the run, so a stroke over a
// rectangle keeps one run per row instead of one per cell.
constexpr std::size_t MERGE_GAP = 8;

// The elements of one table that a step changed, as runs of consecutive indices with their
// values before and after (both lists hold the runs one after another).
template <typename T> struct RunDiff {
    struct Run {
        std::uint32_t offset;
        std::uint32_t length;
    };
    std::vector<Run> runs;
    std::vector<T> before;
    std::vector<T> after;

    bool Empty() const { return runs.empty(); }

    // Runs never cross from one row of `rowLength` elements to the next (0: rows of any
    // length), so the rows and columns a run covers stay exact.
    static RunDiff Between(const std::vector<T>& from, const std::vector<T>& to,
                           std::size_t rowLength = 0) {
        RunDiff diff;
        const std::size_t n = from.size();
        std::size_t i = 0;
        while (i < n) {
            if (from[i] == to[i]) {
                ++i;
                continue;
            }
            std::size_t end = i + 1, last = i;
            while (end < n && end - last <= MERGE_GAP && (rowLength == 0 || end % rowLength != 0)) {
                if (!(from[end] == to[end]))
                    last = end;
                ++end;
            }
            const std::size_t length = last + 1 - i;
            diff.runs.push_back({std::uint32_t(i), std::uint32_t(length)});
            diff.before.insert(diff.before.end(), from.begin() + i, from.begin() + i + length);
            diff.after.insert(diff.after.end(), to.begin() + i, to.begin() + i + length);
            i = last + 1;
        }
        diff.runs.shrink_to_fit();
        diff.before.shrink_to_fit();
        diff.after.shrink_to_fit();
        return diff;
    }

    void ApplyTo(std::vector<T>& table, bool forward) const {
        const std::vector<T>& values = forward ? after : before;
        std::size_t at = 0;
        for (const Run& run : runs) {
            if (std::size_t(run.offset) + run.length > table.size())
                return; // not the table the step was taken from
            std::copy_n(values.begin() + at, run.length, table.begin() + run.offset);
            at += run.length;
        }
    }

    std::size_t Bytes() const {
        return runs.capacity() * sizeof(Run) + (before.capacity() + after.capacity()) * sizeof(T);
    }
};

// The rectangle of the cells a diff of a grid `columns` wide changes.
StepExtent CellExtent(const RunDiff<std::uint8_t>& cells, int columns) {
    StepExtent extent;
    for (const auto& run : cells.runs) {
        const int first = int(run.offset), last = int(run.offset + run.length - 1);
        const int top = first / columns, bottom = last / columns;
        const int left = top == bottom ? first % columns : 0;
        const int right = top == bottom ? last % columns : columns - 1;
        if (!extent.cells) {
            extent = {true, left, top, right, bottom, false};
            continue;
        }
        extent.left = std::min(extent.left, left);
        extent.top = std::min(extent.top, top);
        extent.right = std::max(extent.right, right);
        extent.bottom = std::max(extent.bottom, bottom);
    }
    return extent;
}

bool SameShape(const CCrossword& a, const CCrossword& b) {
    return a.m_nCols == b.m_nCols && a.m_nRows == b.m_nRows && a.m_nLeftDepth == b.m_nLeftDepth &&
           a.m_nTopDepth == b.m_nTopDepth && a.m_nColors == b.m_nColors && a.m_colors == b.m_colors;
}

std::size_t CrosswordBytes(const CCrossword& crossword) {
    return sizeof(CCrossword) + crossword.m_cells.Data().capacity() +
           (crossword.m_colClues.Data().capacity() + crossword.m_rowClues.Data().capacity()) *
               sizeof(ClueEntry);
}

} // namespace

std::unique_ptr<CCrossword> CopyForHistory(const CCrossword& crossword) {
    auto copy = crossword.MakeCopy();
    copy->m_bBlank = crossword.m_bBlank;
    return copy;
}

struct CUndoHistory::Step {
    std::string name;
    bool editBefore = false;
    bool editAfter = false;
    std::uint8_t blankBefore = 1;
    std::uint8_t blankAfter = 1;
    // Same size and palette: what changed.
    RunDiff<std::uint8_t> cells;
    RunDiff<ClueEntry> colClues;
    RunDiff<ClueEntry> rowClues;
    StepExtent extent;
    // Another size or palette: both whole crosswords.
    std::unique_ptr<CCrossword> snapshotBefore;
    std::unique_ptr<CCrossword> snapshotAfter;

    std::size_t Bytes() const {
        std::size_t bytes =
            sizeof(Step) + name.capacity() + cells.Bytes() + colClues.Bytes() + rowClues.Bytes();
        if (snapshotBefore)
            bytes += CrosswordBytes(*snapshotBefore) + CrosswordBytes(*snapshotAfter);
        return bytes;
    }
};

CUndoHistory::CUndoHistory(std::size_t maxBytes) : m_nMaxBytes(maxBytes) {}

CUndoHistory::~CUndoHistory() = default;

void CUndoHistory::Clear() {
    m_steps.clear();
    m_nApplied = 0;
    m_nDropped = 0;
    m_nSaved = 0;
    m_nBytes = 0;
}

bool CUndoHistory::Record(std::string_view name, const CCrossword& before, bool editBefore,
                          const CCrossword& after, bool editAfter) {
    auto step = std::make_unique<Step>();
    step->name = std::string(name);
    step->editBefore = editBefore;
    step->editAfter = editAfter;
    step->blankBefore = before.m_bBlank;
    step->blankAfter = after.m_bBlank;
    if (SameShape(before, after)) {
        step->cells = RunDiff<std::uint8_t>::Between(before.m_cells.Data(), after.m_cells.Data(),
                                                     after.m_nCols);
        step->colClues =
            RunDiff<ClueEntry>::Between(before.m_colClues.Data(), after.m_colClues.Data());
        step->rowClues =
            RunDiff<ClueEntry>::Between(before.m_rowClues.Data(), after.m_rowClues.Data());
        if (step->cells.Empty() && step->colClues.Empty() && step->rowClues.Empty() &&
            editBefore == editAfter && before.m_bBlank == after.m_bBlank)
            return false;
        step->extent = CellExtent(step->cells, std::max(1, int(after.m_nCols)));
        step->extent.clues = !step->colClues.Empty() || !step->rowClues.Empty();
    } else {
        step->snapshotBefore = CopyForHistory(before);
        step->snapshotAfter = CopyForHistory(after);
    }

    // What could be redone is gone, and with it a saved state that lay there.
    const std::size_t position = m_nDropped + m_nApplied;
    if (m_nSaved != NO_SAVED && m_nSaved > position)
        m_nSaved = NO_SAVED;
    while (m_steps.size() > m_nApplied) {
        m_nBytes -= m_steps.back()->Bytes();
        m_steps.pop_back();
    }
    m_nBytes += step->Bytes();
    m_steps.push_back(std::move(step));
    ++m_nApplied;
    while (m_nBytes > m_nMaxBytes && m_steps.size() > 1)
        DropOldest();
    return true;
}

void CUndoHistory::DropOldest() {
    m_nBytes -= m_steps.front()->Bytes();
    m_steps.pop_front();
    --m_nApplied;
    ++m_nDropped;
    if (m_nSaved != NO_SAVED && m_nSaved < m_nDropped)
        m_nSaved = NO_SAVED;
}

std::string_view CUndoHistory::UndoName() const {
    return CanUndo() ? std::string_view(m_steps[m_nApplied - 1]->name) : std::string_view();
}

std::string_view CUndoHistory::RedoName() const {
    return CanRedo() ? std::string_view(m_steps[m_nApplied]->name) : std::string_view();
}

UndoEffect CUndoHistory::Undo(std::unique_ptr<CCrossword>& crossword, bool& editMode) {
    if (!CanUndo() || !crossword)
        return UndoEffect::None;
    --m_nApplied;
    return Apply(*m_steps[m_nApplied], false, crossword, editMode);
}

UndoEffect CUndoHistory::Redo(std::unique_ptr<CCrossword>& crossword, bool& editMode) {
    if (!CanRedo() || !crossword)
        return UndoEffect::None;
    ++m_nApplied;
    return Apply(*m_steps[m_nApplied - 1], true, crossword, editMode);
}

UndoEffect CUndoHistory::Apply(Step& step, bool forward, std::unique_ptr<CCrossword>& crossword,
                               bool& editMode) {
    editMode = forward ? step.editAfter : step.editBefore;
    if (step.snapshotBefore) {
        crossword = CopyForHistory(forward ? *step.snapshotAfter : *step.snapshotBefore);
        m_lastExtent = {true, 0, 0, crossword->m_nCols - 1, crossword->m_nRows - 1, true};
        return UndoEffect::Replaced;
    }
    m_lastExtent = step.extent;
    step.cells.ApplyTo(crossword->m_cells.Data(), forward);
    step.colClues.ApplyTo(crossword->m_colClues.Data(), forward);
    step.rowClues.ApplyTo(crossword->m_rowClues.Data(), forward);
    crossword->m_bBlank = forward ? step.blankAfter : step.blankBefore;
    return UndoEffect::Changed;
}

void CUndoHistory::MarkSaved() {
    m_nSaved = m_nDropped + m_nApplied;
}

bool CUndoHistory::IsAtSaved() const {
    return m_nSaved != NO_SAVED && m_nSaved == m_nDropped + m_nApplied;
}

} // namespace celvo
