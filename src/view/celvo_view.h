#pragma once

#include "doc/cell_marks.h"
#include "platform/app_state.h"
#include "view/qimage_pixel_sink.h"
#include "view/view_input.h"
#include "view/view_mapping.h"
#include "view/view_overlay.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QImage>

#include <cstdint>
#include <optional>

class QPainter;

namespace celvo {

class CCelvoDoc;
enum class ClueChange;

// The view's clue-entry caret: its area and the item's x and y index (see ItemAt).
struct CaretItem {
    Area area = AREA_NONE;
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    bool operator==(const CaretItem&) const = default;
};

// The scrolling view of the crossword. The whole picture is painted by the shared crossword
// painter into a QImage of the scrollable size, one document pixel per image pixel, and the
// visible part is copied to the screen, each document pixel as a block of zoom x zoom device
// pixels (no smoothing). Mouse and keyboard edits draw the boxes they change into that picture
// and have only those rectangles repainted; the caret and a stroke's outline are drawn over it by
// inverting pixels. Scroll positions count device pixels. With pinned clues the clue blocks stay
// in view while the grid scrolls under them.
//
// The view follows the document's signals: a new or resized crossword gets a new stroke buffer,
// scroll size and picture, and any other change a repaint, except the edits the view made
// itself, whose boxes it has drawn already. The clue-entry caret is the view's: it moves with
// the mouse and the keys and goes back to the first slot where the document starts over.
class CCelvoView : public QAbstractScrollArea, private IViewInputHost {
    Q_OBJECT
public:
    CCelvoView(AppState& app, CCelvoDoc& doc, QWidget* parent = nullptr);

    // Scroll range from the document's crossword (0 x 0 without one): page 50, line 10 pixels.
    void UpdateScrollSizes();
    // Room for the cells of one mouse stroke: W x H (column, row) pairs. A stroke in progress
    // is dropped with the crossword it was drawn on.
    void ReallocateStrokeBuffer();
    // Repaints everything from the crossword.
    void InvalidateAll();

    // The clue-entry caret on the box whose top-left document pixel is `box`, scrolled into
    // view first: a box left of or above the client comes to its left or top edge, one right of
    // or below it to its right or bottom edge.
    void ShowCaretAt(QPoint box);
    void HideCaret() override;
    // Shows the caret on its slot in editor mode when the crossword has that slot, else hides it.
    void PlaceCaret() override;
    const CaretItem& Caret() const { return m_caret; }
    bool IsCaretShown() const { return m_overlay.IsCaretShown(); }
    std::optional<QPoint> CaretPosition() const { return m_overlay.CaretPosition(); }
    // The outline of a stroke painted on release, in document pixels, while it is shown.
    std::optional<QRect> FocusRect() const { return m_overlay.FocusRect(); }

    // The picture as the view shows it at zoom 1, of the scrollable size.
    const QImage& DocumentImage();
    // In device pixels.
    QPoint ScrollPosition() const;
    // Where the view shows the top-left corner of document pixel `doc`, in the viewport's
    // (logical) coordinates.
    QPoint DocumentToClient(QPoint doc) const;

    // Zoom: each document pixel a k x k block of device pixels, k from 1 to 8. The point at
    // `anchor` (viewport coordinates) stays where it is; without one, the viewport's centre.
    int Zoom() const { return m_nZoom; }
    void SetZoom(int zoom, std::optional<QPointF> anchor = std::nullopt);
    void ZoomIn() { SetZoom(m_nZoom + 1); }
    void ZoomOut() { SetZoom(m_nZoom - 1); }
    // The zoom of a new view: the screen's device pixel ratio rounded up.
    int DefaultZoom() const;
    void ZoomReset() { SetZoom(DefaultZoom()); }
    // Logical pixels per document pixel, for fitting the window.
    double ViewScale() const;

    // Ends a stroke in progress without writing it (see CViewInput::DropStroke); a clue
    // stroke's crossing out becomes a step of its own.
    void DropStroke();

    // The clue blocks stay at the top and left edges while the grid scrolls.
    bool PinClues() const { return m_bPinClues; }
    void SetPinClues(bool pin);

    QSize ScrollSize() const { return m_scrollSize; }
    // The colour outside the crossword's frame, the same as celvo-cli render's.
    QColor BackgroundColor() const;

    // The cells outlined now (a hint's, two solutions' differences) and what the grid shows
    // meanwhile; empty when nothing is marked. Any edit or Esc clears them.
    const CellMarks& Marks() const { return m_marks; }
    // The outline's colour, the view's own.
    static QColor MarkColor();
signals:
    // The grid cell under the pointer ("Строка 12, столбец 7", empty off the grid) and the size
    // of the stroke in progress ("3 x 5", a line's length, empty without one).
    void PointerInfoChanged(const QString& cell, const QString& stroke);
    void ZoomChanged(int zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // A quick second click on the same spot arrives as a double click instead of a press; it
    // does nothing, as only presses paint, cross and cross out.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // Ctrl with the wheel zooms around the pointer; the wheel alone scrolls.
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab moves the caret between the clue blocks, never the focus away from the view.
    bool focusNextPrevChild(bool next) override;
    QSize minimumSizeHint() const override;

private:
    void UpdateScrollBars();
    void RenderImage();
    double DeviceRatio() const;
    ViewAxis AxisX(bool pinned = true) const;
    ViewAxis AxisY(bool pinned = true) const;
    // The document pixel under a viewport point. A grid stroke follows the scrolled picture
    // also over a pinned band, so it reaches the cells hidden under it.
    QPoint DocumentPoint(QPointF client, bool pinned = true) const;
    QPoint DocumentPoint(const QMouseEvent& event) const;
    // Repaints a rectangle of document pixels wherever the view shows it.
    void UpdateDocumentRect(const QRect& doc);
    void ShowPointerInfo(std::optional<QPointF> client);
    // The undo step's name for the stroke in progress; empty without one.
    QString StrokeStepName() const;
    void ToggleDrawLines();
    // The caret on the first slot of the column clues (or on the grid): where a new crossword,
    // a switch to the editor and recalculated clues put it.
    void ResetCaret(Area area);

    // The document's signals.
    void OnCrosswordReplaced();
    void OnCrosswordResized();
    void OnCellsChanged(const QRect& cells);
    void OnCluesChanged(ClueChange change);
    void OnModeChanged(bool editMode);
    void OnCellsMarked(const CellMarks& marks);
    void ClearMarks();
    void PaintMarks(QPainter& painter) const;

    // IViewInputHost
    const CCrossword* Crossword() override;
    bool IsEditMode() const override;
    void WriteCellRect(int left, int top, int right, int bottom, std::uint8_t value) override;
    void WriteCells(std::span<const GridCell> cells, std::uint8_t value) override;
    void WriteClue(bool isTop, int line, int slot, ClueEntry entry) override;
    void ClearBlankFlag() override;
    void GetCaretItem(Area& area, std::uint8_t& x, std::uint8_t& y) const override;
    void SetCaretItem(Area area, std::uint8_t x, std::uint8_t y) override;
    void MarkModified(bool changed) override;
    std::uint8_t CurrentColor() const override;
    bool DrawLines() const override;
    bool FillAtOnce() const override;
    bool ThinStrike() const override;
    IPixelSink& Pixels() override;
    void ShowChanged(std::span<const PixelRect> rects) override;
    void ShowFocusRect(const PixelRect* rect) override;

    AppState& m_app;
    CCelvoDoc& m_doc;
    int m_nZoom = 1;
    bool m_bPinClues = false;
    int m_nWheelZoom = 0; // wheel angle towards the next zoom step
    std::optional<QPointF> m_pointer;
    QSize m_scrollSize; // in document pixels
    QImage m_image;
    bool m_bImageStale = true;
    QImagePixelSink m_imageSink{m_image};
    CViewOverlay m_overlay;
    CellMarks m_marks;
    CaretItem m_caret;
    // Set while the view's own edit reaches the document: its boxes are on screen already.
    bool m_bOwnEdit = false;
    CViewInput m_input{*this};
};

} // namespace celvo
