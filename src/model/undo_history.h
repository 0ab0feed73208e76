#pragma once

#include "model/crossword.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace celvo {

// A copy of everything the file holds of `crossword`, its blank flag included.
std::unique_ptr<CCrossword> CopyForHistory(const CCrossword& crossword);

// Where a step changed a crossword of the same size and palette: the cells within an inclusive
// rectangle of cell indices (none when `cells` is false) and whether any clue slot changed.
struct StepExtent {
    bool cells = false;
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    bool clues = false;
};

// What Undo or Redo did to the crossword it was given.
enum class UndoEffect {
    None,     // nothing to undo or redo
    Changed,  // cells, clues, the blank flag or the mode changed in place
    Replaced, // a new crossword of another size or palette took the old one's place
};

// The document's undo and redo stack. A step stores only what it changed: the runs of cells and
// clue slots that differ, each with its bytes before and after; only a change of size, depth,
// colour count or palette keeps two whole copies. The stack keeps the newest steps that fit in
// `maxBytes` (always at least the newest one); the oldest go first. A marker remembers the
// position of the saved file, so "unmodified" can follow the stack.
class CUndoHistory {
public:
    static constexpr std::size_t DEFAULT_MAX_BYTES = std::size_t(64) << 20;

    explicit CUndoHistory(std::size_t maxBytes = DEFAULT_MAX_BYTES);
    ~CUndoHistory();
    CUndoHistory(const CUndoHistory&) = delete;
    CUndoHistory& operator=(const CUndoHistory&) = delete;

    // Forgets every step; the state now is the saved one.
    void Clear();

    // Adds the change from `before` (an earlier copy) to `after` (the document's crossword now)
    // as one step named `name`, dropping whatever could be redone. False, adding nothing, when
    // the two are the same.
    bool Record(std::string_view name, const CCrossword& before, bool editBefore,
                const CCrossword& after, bool editAfter);

    bool CanUndo() const { return m_nApplied > 0; }
    bool CanRedo() const { return m_nApplied < m_steps.size(); }
    // The name of the step Undo or Redo would take; empty when there is none.
    std::string_view UndoName() const;
    std::string_view RedoName() const;

    // Takes the newest applied step back, or applies the next undone one, to the document's
    // crossword and mode. A step that changed the size or palette puts a new crossword into
    // `crossword` (the old one is deleted). `crossword` must hold the state the step left.
    UndoEffect Undo(std::unique_ptr<CCrossword>& crossword, bool& editMode);
    UndoEffect Redo(std::unique_ptr<CCrossword>& crossword, bool& editMode);

    // What the step that Undo or Redo applied last changed (for a Replaced step: everything).
    const StepExtent& LastExtent() const { return m_lastExtent; }

    // The state now is the one in the file; IsAtSaved is true until the stack moves away.
    void MarkSaved();
    // True when the stack stands where MarkSaved last put it; false once that position can no
    // longer be reached (dropped as the oldest, or cut off by a new step after an undo).
    bool IsAtSaved() const;

    std::size_t StepCount() const { return m_steps.size(); }
    // The bytes the steps hold, counted as allocated.
    std::size_t MemoryUsed() const { return m_nBytes; }
    std::size_t MaxBytes() const { return m_nMaxBytes; }

    struct Step;

private:
    UndoEffect Apply(Step& step, bool forward, std::unique_ptr<CCrossword>& crossword,
                     bool& editMode);
    void DropOldest();

    std::deque<std::unique_ptr<Step>> m_steps;
    std::size_t m_nApplied = 0; // steps done; the rest can be redone
    std::size_t m_nDropped = 0; // steps dropped from the old end, for absolute positions
    static constexpr std::size_t NO_SAVED = std::size_t(-1);
    std::size_t m_nSaved = 0; // absolute position of the saved state, or NO_SAVED
    std::size_t m_nBytes = 0;
    std::size_t m_nMaxBytes;
    StepExtent m_lastExtent;
};

} // namespace celvo
