#include "view/view_input.h"

#include "model/crossword_painter.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace celvo {

namespace {

constexpr int BACKSPACE = 8;
constexpr int SPACE = 32;

bool IsClueArea(Area area) {
    return area == AREA_TOP || area == AREA_LEFT;
}

} // namespace

// A line of 255 boxes or a few strips of a rectangle stay separate rectangles; past that many the
// screen gets their bounding box, which stays cheap to repaint compared with the work behind it.
class CViewInput::ChangedBoxes {
public:
    ChangedBoxes(IViewInputHost& host, const CCrossword& crossword)
        : m_host(host), m_crossword(crossword) {}
    ~ChangedBoxes() {
        if (!m_rects.empty())
            m_host.ShowChanged(m_rects);
    }
    ChangedBoxes(const ChangedBoxes&) = delete;
    ChangedBoxes& operator=(const ChangedBoxes&) = delete;

    void AddCells(const CellRect& cells) {
        const CrosswordLayout layout(m_crossword);
        const auto first = layout.GetItemPos(Item::Cell(cells.left, cells.top));
        const auto last = layout.GetItemPos(Item::Cell(cells.right, cells.bottom));
        if (!first || !last)
            return;
        Add({first->x, first->y, last->x + ITEM_BOX_SIZE, last->y + ITEM_BOX_SIZE});
    }
    void Add(const PixelRect& rect) {
        if (m_rects.size() < MAX_RECTS) {
            m_rects.push_back(rect);
            return;
        }
        PixelRect& all = m_rects.front();
        for (std::size_t i = 1; i < m_rects.size(); ++i)
            all = Union(all, m_rects[i]);
        all = Union(all, rect);
        m_rects.resize(1);
    }

private:
    static constexpr std::size_t MAX_RECTS = 512;
    static PixelRect Union(const PixelRect& a, const PixelRect& b) {
        return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
    }

    IViewInputHost& m_host;
    const CCrossword& m_crossword;
    std::vector<PixelRect> m_rects;
};

namespace {

// Calls `strip` with the parts of `a` outside `b` as at most four rectangles (both inclusive
// cell rectangles with left <= right and top <= bottom).
template <typename Rect, typename Strip>
void ForEachStripOutside(const Rect& a, const Rect& b, Strip strip) {
    const bool overlap =
        a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
    if (!overlap) {
        strip(a);
        return;
    }
    if (a.left < b.left)
        strip(Rect{a.left, a.top, b.left - 1, a.bottom});
    if (a.right > b.right)
        strip(Rect{b.right + 1, a.top, a.right, a.bottom});
    const int left = std::max(a.left, b.left), right = std::min(a.right, b.right);
    if (a.top < b.top)
        strip(Rect{left, a.top, right, b.top - 1});
    if (a.bottom > b.bottom)
        strip(Rect{left, b.bottom + 1, right, a.bottom});
}

} // namespace

CViewInput::CViewInput(IViewInputHost& host) : m_host(host) {}

CViewInput::~CViewInput() = default;

void CViewInput::ReallocateStrokeBuffer(int cellCount) {
    m_nStrokeCapacity = std::max(cellCount, 0);
    m_pStrokeCells = std::make_unique<StrokeCell[]>(std::size_t(m_nStrokeCapacity));
    m_nStrokeCells = 0;
    m_bBufferIsShownRect = false;
    m_bLeftDrag = false;
    m_bRightDrag = false;
    m_dragArea = AREA_NONE;
    m_nLastX = m_nLastY = -1;
    m_host.ShowFocusRect(nullptr);
}

// ---------------------------------------------------------------------------------------------
// Mouse

void CViewInput::OnLButtonDown(int x, int y) {
    const CCrossword* crossword = m_host.Crossword();
    if (m_bRightDrag || crossword == nullptr)
        return;
    const auto item = CrosswordLayout(*crossword).HitTest(x, y);
    if (!item)
        return;
    // The caret's indices: across and down the item's area.
    const Area area = item->area;
    const int a = ItemX(*item), b = ItemY(*item);
    const bool editMode = m_host.IsEditMode();
    if (m_bLeftDrag) {
        const bool nextInArea = area == m_dragArea && (a != m_nLastX || b != m_nLastY);
        const bool otherClueBlock =
            editMode && IsClueArea(area) && IsClueArea(m_dragArea) && area != m_dragArea;
        if (!nextInArea && !otherClueBlock)
            return;
    }

    m_host.SetCaretItem(area, std::uint8_t(a), std::uint8_t(b));
    m_host.HideCaret();
    bool changed = true;
    if (area == AREA_GRID) {
        m_host.ClearBlankFlag();
        StartCellStroke(item->Column(), item->Row(), m_host.CurrentColor());
    } else if (editMode) {
        changed = false; // the press only moves the caret
    } else {
        ClueEntry entry = ClueAt(*crossword, *item);
        const std::uint8_t old = entry.count;
        if (!m_bLeftDrag)
            m_bMark = (old & CLUE_CROSSED) == 0;
        std::uint8_t count = 0;
        if (old != 0)
            count = std::uint8_t(m_bMark ? old | CLUE_CROSSED : old & ~CLUE_CROSSED);
        changed = count != old;
        if (changed) {
            entry.count = count;
            WriteClue(*item, entry);
            RedrawClue(*item);
        }
    }
    m_bLeftDrag = true;
    m_dragArea = area;
    m_nLastX = a;
    m_nLastY = b;
    m_host.MarkModified(changed);
    m_host.PlaceCaret();
}

void CViewInput::OnLButtonUp() {
    if (!m_bLeftDrag)
        return;
    m_bLeftDrag = false;
    if (m_dragArea == AREA_GRID)
        CommitStroke(m_host.CurrentColor());
}

void CViewInput::OnRButtonDown(int x, int y) {
    const CCrossword* crossword = m_host.Crossword();
    if (m_bLeftDrag || crossword == nullptr)
        return;
    const auto item = CrosswordLayout(*crossword).HitTest(x, y);
    if (!item || item->area != AREA_GRID)
        return;
    const int column = item->Column(), row = item->Row();
    if (m_bRightDrag && column == m_nLastX && row == m_nLastY)
        return;
    m_host.ClearBlankFlag();
    m_host.MarkModified(true);
    if (!m_bRightDrag)
        m_bMark = crossword->m_cells[row][column] != CELL_CROSS;
    if (m_host.IsEditMode())
        m_bMark = false; // the right button erases in editor mode
    StartCellStroke(column, row, m_bMark ? CELL_CROSS : CELL_EMPTY);
    m_bRightDrag = true;
    m_host.SetCaretItem(AREA_GRID, std::uint8_t(column), std::uint8_t(row));
    m_dragArea = AREA_GRID;
    m_nLastX = column;
    m_nLastY = row;
    m_host.PlaceCaret();
}

void CViewInput::DropStroke() {
    if (!IsStrokeInProgress())
        return;
    if (m_dragArea == AREA_GRID && m_host.Crossword() != nullptr) {
        ChangedBoxes changed(m_host, *m_host.Crossword());
        RestoreBufferedCells(nullptr, changed);
    }
    m_host.ShowFocusRect(nullptr);
    m_bLeftDrag = false;
    m_bRightDrag = false;
}

void CViewInput::OnRButtonUp() {
    if (!m_bRightDrag)
        return;
    m_bRightDrag = false;
    CommitStroke(m_bMark ? CELL_CROSS : CELL_EMPTY);
}

void CViewInput::OnMouseMove(int x, int y) {
    if (m_dragArea != AREA_GRID) {
        if (m_bLeftDrag)
            OnLButtonDown(x, y); // a stroke over clue numbers
        return;
    }
    const CCrossword* crossword = m_host.Crossword();
    if (!IsStrokeInProgress() || crossword == nullptr)
        return;
    const Item cell = CrosswordLayout(*crossword).HitTestGrid(x, y);
    const int column = cell.Column(), row = cell.Row();
    if (column == m_nLastX && row == m_nLastY)
        return;
    (m_bMoveLeft ? m_nSelLeft : m_nSelRight) = column;
    (m_bMoveTop ? m_nSelTop : m_nSelBottom) = row;
    if (m_nSelRight < m_nSelLeft) {
        std::swap(m_nSelLeft, m_nSelRight);
        m_bMoveLeft = !m_bMoveLeft;
    }
    if (m_nSelBottom < m_nSelTop) {
        std::swap(m_nSelTop, m_nSelBottom);
        m_bMoveTop = !m_bMoveTop;
    }
    m_nLastX = column;
    m_nLastY = row;
    ShowStroke(StrokeValue());
}

std::uint8_t CViewInput::StrokeValue() const {
    if (m_bLeftDrag)
        return m_host.CurrentColor();
    return m_bMark ? CELL_CROSS : CELL_EMPTY;
}

void CViewInput::StartCellStroke(int column, int row, std::uint8_t value) {
    m_nSelLeft = m_nSelRight = column;
    m_nSelTop = m_nSelBottom = row;
    ShowStroke(value);
    m_bMoveLeft = false;
    m_bMoveTop = false;
}

PixelRect CViewInput::GetStrokeRect() {
    const CCrossword* crossword = m_host.Crossword();
    if (crossword == nullptr)
        return {};
    const CrosswordLayout layout(*crossword);
    const auto first = layout.GetItemPos(Item::Cell(m_nSelLeft, m_nSelTop));
    const auto last = layout.GetItemPos(Item::Cell(m_nSelRight, m_nSelBottom));
    if (!first || !last)
        return {};
    return {first->x, first->y, last->x + ITEM_BOX_SIZE, last->y + ITEM_BOX_SIZE};
}

// ---------------------------------------------------------------------------------------------
// Showing and writing a stroke

void CViewInput::ShowStroke(std::uint8_t value) {
    const CCrossword* crossword = m_host.Crossword();
    if (crossword == nullptr)
        return;
    ChangedBoxes changed(m_host, *crossword);
    DrawStroke(value, m_host.FillAtOnce(), changed);
}

void CViewInput::DrawStroke(std::uint8_t value, bool fillAtOnce, ChangedBoxes& changed) {
    if (m_host.DrawLines()) {
        m_host.ShowFocusRect(nullptr);
        DrawStrokeLine(value, changed);
    } else if (fillAtOnce) {
        m_host.ShowFocusRect(nullptr);
        DrawStrokeRect(value, changed);
    } else {
        const PixelRect rect = GetStrokeRect();
        m_host.ShowFocusRect(&rect);
    }
}

void CViewInput::PaintCell(int column, int row, std::uint8_t value) {
    DrawCell(*m_host.Crossword(), column, row, value, m_host.Pixels());
}

void CViewInput::RestoreBufferedCells(const CellRect* keep, ChangedBoxes& changed) {
    const CCrossword& crossword = *m_host.Crossword();
    for (int i = 0; i < m_nStrokeCells; ++i) {
        const StrokeCell cell = m_pStrokeCells[i];
        if (keep != nullptr && keep->Contains(cell.column, cell.row))
            continue;
        PaintCell(cell.column, cell.row, crossword.m_cells[cell.row][cell.column]);
        changed.AddCells({cell.column, cell.row, cell.column, cell.row});
    }
    m_nStrokeCells = 0;
    m_bBufferIsShownRect = false;
}

bool CViewInput::AppendStrokeCell(int column, int row) {
    if (m_nStrokeCells >= m_nStrokeCapacity)
        return false;
    m_pStrokeCells[m_nStrokeCells++] = {std::uint8_t(column), std::uint8_t(row)};
    return true;
}

// The cell nearest to the straight line between the centres of the anchor and the pointer's cell
// in each column (or row); a tie goes to the larger index.
void CViewInput::DrawStrokeLine(std::uint8_t value, ChangedBoxes& changed) {
    RestoreBufferedCells(nullptr, changed);
    const int dx = m_nSelRight - m_nSelLeft, dy = m_nSelBottom - m_nSelTop;
    const bool falls = m_bMoveLeft == m_bMoveTop;
    const int s = falls ? 1 : -1;
    auto plot = [&](int column, int row) {
        if (AppendStrokeCell(column, row)) {
            PaintCell(column, row, value);
            changed.AddCells({column, row, column, row});
        }
    };
    if (dx == 0 && dy == 0) {
        plot(m_nSelLeft, m_nSelTop);
    } else if (dx >= dy) {
        const int r0 = falls ? m_nSelTop : m_nSelBottom;
        for (int c = m_nSelLeft; c <= m_nSelRight; ++c)
            plot(c, ((2 * r0 + 1) * dx + 2 * s * dy * (c - m_nSelLeft)) / (2 * dx));
    } else {
        const int c0 = falls ? m_nSelLeft : m_nSelRight;
        for (int r = m_nSelTop; r <= m_nSelBottom; ++r)
            plot(((2 * c0 + 1) * dy + 2 * s * dx * (r - m_nSelTop)) / (2 * dy), r);
    }
}

void CViewInput::DrawStrokeRect(std::uint8_t value, ChangedBoxes& changed) {
    const CellRect rect{m_nSelLeft, m_nSelTop, m_nSelRight, m_nSelBottom};
    const int cells = (rect.right - rect.left + 1) * (rect.bottom - rect.top + 1);
    if (cells > m_nStrokeCapacity)
        return;
    const CCrossword& crossword = *m_host.Crossword();
    auto paintStrip = [&](const CellRect& strip, bool stored) {
        for (int c = strip.left; c <= strip.right; ++c) {
            for (int r = strip.top; r <= strip.bottom; ++r)
                PaintCell(c, r, stored ? crossword.m_cells[r][c] : value);
        }
        changed.AddCells(strip);
    };
    if (m_bBufferIsShownRect && m_nShownValue == value) {
        // Only the difference between the rectangle shown and the new one changes on screen.
        ForEachStripOutside(m_shownRect, rect, [&](const CellRect& s) { paintStrip(s, true); });
        ForEachStripOutside(rect, m_shownRect, [&](const CellRect& s) { paintStrip(s, false); });
    } else {
        RestoreBufferedCells(&rect, changed);
        paintStrip(rect, false);
    }
    m_nStrokeCells = 0;
    for (int c = rect.left; c <= rect.right; ++c) {
        for (int r = rect.top; r <= rect.bottom; ++r)
            m_pStrokeCells[m_nStrokeCells++] = {std::uint8_t(c), std::uint8_t(r)};
    }
    m_bBufferIsShownRect = true;
    m_shownRect = rect;
    m_nShownValue = value;
}

void CViewInput::CommitStroke(std::uint8_t value) {
    const CCrossword* crossword = m_host.Crossword();
    if (crossword == nullptr)
        return;
    if (m_host.DrawLines())
        m_host.WriteCells({m_pStrokeCells.get(), std::size_t(m_nStrokeCells)}, value);
    else
        m_host.WriteCellRect(m_nSelLeft, m_nSelTop, m_nSelRight, m_nSelBottom, value);
    if (!m_host.FillAtOnce()) {
        // Paints the final rectangle in place of the outline, or redraws the line.
        ChangedBoxes changed(m_host, *crossword);
        DrawStroke(value, true, changed);
    }
    m_nStrokeCells = 0;
    m_bBufferIsShownRect = false;
}

// ---------------------------------------------------------------------------------------------
// Keyboard

bool CViewInput::ArrowKeysScroll() {
    if (m_host.Crossword() == nullptr)
        return false;
    Area area = AREA_NONE;
    std::uint8_t x = 0, y = 0;
    m_host.GetCaretItem(area, x, y);
    return !m_host.IsEditMode() || area == AREA_NONE || area == AREA_GRID;
}

void CViewInput::OnKeyDown(EditKey key) {
    const CCrossword* crossword = m_host.Crossword();
    if (crossword == nullptr || !m_host.IsEditMode())
        return;
    Area area = AREA_NONE;
    std::uint8_t caretX = 0, caretY = 0;
    m_host.GetCaretItem(area, caretX, caretY);
    if (!IsClueArea(area) && !(area == AREA_GRID && key == EditKey::Tab))
        return;
    int x = caretX, y = caretY;
    switch (key) {
    case EditKey::Tab:
        area = area == AREA_TOP ? AREA_LEFT : AREA_TOP;
        x = y = 0;
        break;
    case EditKey::Home:
        (area == AREA_TOP ? x : y) = 0;
        break;
    case EditKey::End:
        (area == AREA_TOP ? x : y) = -1;
        break;
    case EditKey::Left:
        --x;
        break;
    case EditKey::Right:
        ++x;
        break;
    case EditKey::Up:
        --y;
        break;
    case EditKey::Down:
        ++y;
        break;
    case EditKey::Delete:
        // Two Backspaces clear a number of one or two digits.
        OnChar(BACKSPACE);
        OnChar(BACKSPACE);
        break;
    case EditKey::Other:
        break;
    }
    // Wrap around within the block; a block without slots (no clues) divides by nothing and its
    // slot is then found missing by PlaceCaret.
    const int across = area == AREA_TOP ? crossword->m_nCols : crossword->m_nLeftDepth;
    const int down = area == AREA_TOP ? crossword->m_nTopDepth : crossword->m_nRows;
    if (across > 0)
        x = (x + across) % across;
    if (down > 0)
        y = (y + down) % down;
    m_host.SetCaretItem(area, std::uint8_t(x), std::uint8_t(y));
    m_host.PlaceCaret();
}

bool CViewInput::OnChar(int ch) {
    const CCrossword* crossword = m_host.Crossword();
    if (crossword == nullptr || !m_host.IsEditMode())
        return false;
    Area area = AREA_NONE;
    std::uint8_t caretX = 0, caretY = 0;
    m_host.GetCaretItem(area, caretX, caretY);
    const Item clue = ItemAt(area, caretX, caretY);
    if (!clue.IsClue() || !CrosswordLayout(*crossword).GetItemPos(clue))
        return false;
    const bool digit = ch >= '0' && ch <= '9';
    if (!digit && ch != BACKSPACE && ch != SPACE)
        return false;

    const ClueEntry stored = ClueAt(*crossword, clue);
    ClueEntry entry = stored;
    const int n = entry.Length();
    const std::uint8_t current = m_host.CurrentColor();
    bool changed = false;
    if (digit) {
        const int number = (n % 10) * 10 + (ch - '0');
        entry.count = std::uint8_t(number);
        entry.color = number != 0 ? current : 0;
        changed = true;
    } else if (ch == BACKSPACE) {
        entry.count = std::uint8_t(n / 10);
        if (entry.count == 0)
            entry.color = 0;
        changed = n != 0;
    } else if (n != 0 && entry.color != current) {
        entry.color = current;
        changed = true;
    }
    if (changed || entry != stored)
        WriteClue(clue, entry);
    if (changed)
        RedrawClue(clue);
    m_host.MarkModified(changed);
    return true;
}

void CViewInput::WriteClue(const Item& clue, ClueEntry entry) {
    m_host.WriteClue(clue.area == AREA_TOP, clue.line, clue.slot, entry);
}

void CViewInput::RedrawClue(const Item& clue) {
    const CCrossword& crossword = *m_host.Crossword();
    DrawClue(crossword, clue, m_host.Pixels(), m_host.ThinStrike());
    if (const auto box = CrosswordLayout(crossword).ItemBox(clue))
        m_host.ShowChanged({&*box, 1});
}

} // namespace celvo
