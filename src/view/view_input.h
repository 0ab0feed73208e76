#pragma once

#include "model/crossword.h"
#include "model/crossword_layout.h"
#include "model/pixel_sink.h"

#include <cstdint>
#include <memory>
#include <span>
#include <utility>

namespace celvo {

// What the view's mouse and keyboard editing needs of the window around it: the document's
// crossword and mode, the ways to change it, the view's caret item, the application's colour
// and options, and the picture on screen. CCelvoView implements it over the document and its
// QImage; tests over plain memory. Editing reads the crossword and changes it only through the
// Write methods, which draw nothing: editing has drawn the boxes itself by then.
class IViewInputHost {
public:
    virtual ~IViewInputHost() = default;

    // Null when the view has no document or the document no crossword.
    virtual const CCrossword* Crossword() = 0;
    virtual bool IsEditMode() const = 0;
    // Every cell of the inclusive cell rectangle gets `value`.
    virtual void WriteCellRect(int left, int top, int right, int bottom, std::uint8_t value) = 0;
    virtual void WriteCells(std::span<const GridCell> cells, std::uint8_t value) = 0;
    // The clue entry `slot` of column `line` (isTop) or of row `line`.
    virtual void WriteClue(bool isTop, int line, int slot, ClueEntry entry) = 0;
    virtual void ClearBlankFlag() = 0;
    // The caret item: area code and the item's x and y index.
    virtual void GetCaretItem(Area& area, std::uint8_t& x, std::uint8_t& y) const = 0;
    virtual void SetCaretItem(Area area, std::uint8_t x, std::uint8_t y) = 0;
    virtual void MarkModified(bool changed) = 0;
    virtual void PlaceCaret() = 0;
    virtual void HideCaret() = 0;

    virtual std::uint8_t CurrentColor() const = 0;
    virtual bool DrawLines() const = 0;
    virtual bool FillAtOnce() const = 0;
    virtual bool ThinStrike() const = 0;

    // The picture on screen in document pixels. Boxes drawn into it reach the screen when they
    // are reported through ShowChanged.
    virtual IPixelSink& Pixels() = 0;
    // Document rectangles whose pixels changed.
    virtual void ShowChanged(std::span<const PixelRect> rects) = 0;
    // The stroke rectangle shown as an inverted dotted outline, in document pixels; null: none.
    virtual void ShowFocusRect(const PixelRect* rect) = 0;
};

// The keys that editing reacts to; the view maps its key codes onto them.
enum class EditKey { Left, Right, Up, Down, Tab, Home, End, Delete, Other };

// Mouse strokes, the clue-entry keys and characters of the view, in document pixels. A stroke
// paints on the screen only, remembering the cells it covers in the stroke buffer, until its
// button is released and it is written into the crossword.
class CViewInput {
public:
    explicit CViewInput(IViewInputHost& host);
    ~CViewInput();
    CViewInput(const CViewInput&) = delete;
    CViewInput& operator=(const CViewInput&) = delete;

    // A stroke buffer for `cellCount` cells (W x H of the installed crossword). A stroke in
    // progress is abandoned: its cells belong to the crossword that was replaced.
    void ReallocateStrokeBuffer(int cellCount);

    void OnLButtonDown(int x, int y);
    void OnLButtonUp();
    void OnRButtonDown(int x, int y);
    void OnRButtonUp();
    void OnMouseMove(int x, int y);

    // The arrow keys scroll the view (and move no caret) when this is true.
    bool ArrowKeysScroll();
    // Caret movement and Delete in editor mode.
    void OnKeyDown(EditKey key);
    // Digits, Backspace (8) and space (32) at the clue-entry caret. False when the character is
    // not editing's, so the view passes it on.
    bool OnChar(int ch);

    // The boxes of the stroke rectangle, in document pixels, right and bottom exclusive; empty
    // without a crossword.
    PixelRect GetStrokeRect();
    bool IsStrokeInProgress() const { return m_bLeftDrag || m_bRightDrag; }
    // A stroke over the cells, by either button.
    bool IsGridStrokeInProgress() const { return IsStrokeInProgress() && m_dragArea == AREA_GRID; }
    // The columns and rows the stroke rectangle spans (a line runs between its corners).
    std::pair<int, int> StrokeExtent() const {
        return {m_nSelRight - m_nSelLeft + 1, m_nSelBottom - m_nSelTop + 1};
    }
    bool IsLeftStroke() const { return m_bLeftDrag; }
    // A right stroke puts crosses (else it clears); a clue stroke crosses out (else restores).
    bool IsMarking() const { return m_bMark; }
    // Ends the stroke in progress as if it had never been: a grid stroke's cells show their
    // stored values again and nothing is written. What a clue stroke crossed out stays.
    void DropStroke();

private:
    using StrokeCell = GridCell;
    // Rectangles of boxes drawn by one operation, handed to the host at its end.
    class ChangedBoxes;
    // Cell indices, inclusive.
    struct CellRect {
        int left = 0;
        int top = 0;
        int right = -1;
        int bottom = -1;
        bool Contains(int column, int row) const {
            return column >= left && column <= right && row >= top && row <= bottom;
        }
    };

    void StartCellStroke(int column, int row, std::uint8_t value);
    std::uint8_t StrokeValue() const;
    void ShowStroke(std::uint8_t value);
    void DrawStroke(std::uint8_t value, bool fillAtOnce, ChangedBoxes& changed);
    void DrawStrokeLine(std::uint8_t value, ChangedBoxes& changed);
    void DrawStrokeRect(std::uint8_t value, ChangedBoxes& changed);
    void CommitStroke(std::uint8_t value);
    // Shows every buffered cell outside `keep` (all when null) with its stored value again.
    void RestoreBufferedCells(const CellRect* keep, ChangedBoxes& changed);
    bool AppendStrokeCell(int column, int row);
    void PaintCell(int column, int row, std::uint8_t value);
    void WriteClue(const Item& clue, ClueEntry entry);
    void RedrawClue(const Item& clue);

    IViewInputHost& m_host;

    std::unique_ptr<StrokeCell[]> m_pStrokeCells;
    int m_nStrokeCapacity = 0;
    int m_nStrokeCells = 0;
    bool m_bLeftDrag = false;
    bool m_bRightDrag = false;
    Area m_dragArea = AREA_NONE;
    int m_nLastX = -1;
    int m_nLastY = -1;
    bool m_bMark = false;
    // The stroke rectangle in cell indices, inclusive, left <= right and top <= bottom.
    int m_nSelLeft = 0;
    int m_nSelTop = 0;
    int m_nSelRight = 0;
    int m_nSelBottom = 0;
    // The pointer holds the left (top) edge of the rectangle; the opposite edge is the anchor.
    bool m_bMoveLeft = false;
    bool m_bMoveTop = false;

    // The buffer lists exactly m_shownRect, column by column, every cell drawn with
    // m_nShownValue; then a moving rectangle needs to draw only the cells it gains or loses.
    bool m_bBufferIsShownRect = false;
    CellRect m_shownRect;
    std::uint8_t m_nShownValue = 0;
};

} // namespace celvo
