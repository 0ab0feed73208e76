#include "view/celvo_view.h"

#include "doc/celvo_doc.h"
#include "messages/window_tr.h"
#include "model/caret_placement.h"
#include "model/crossword_layout.h"
#include "model/crossword_painter.h"
#include "platform/qt_colors.h"
#include "platform/stored_settings.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace celvo {

namespace {

constexpr int PAGE_STEP = 50;
constexpr int LINE_STEP = 10;
constexpr int BACKSPACE = 8;
constexpr int WHEEL_STEP = 120; // one notch of a mouse wheel

// Device pixels [from, to) as the logical pixels that cover them.
std::pair<int, int> LogicalSpan(int from, int to, double ratio) {
    return {int(std::floor(from / ratio)), int(std::ceil(to / ratio))};
}
constexpr int BOX_SIZE = 11;

EditKey ToEditKey(int key) {
    switch (key) {
    case Qt::Key_Left:
        return EditKey::Left;
    case Qt::Key_Right:
        return EditKey::Right;
    case Qt::Key_Up:
        return EditKey::Up;
    case Qt::Key_Down:
        return EditKey::Down;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: // Shift+Tab: the same key
        return EditKey::Tab;
    case Qt::Key_Home:
        return EditKey::Home;
    case Qt::Key_End:
        return EditKey::End;
    case Qt::Key_Delete:
        return EditKey::Delete;
    default:
        return EditKey::Other;
    }
}

// The character a key gives the clue entry: digits, Backspace and space; -1 for anything else.
int EditCharacter(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return -1;
    if (event.key() == Qt::Key_Backspace)
        return BACKSPACE;
    const QString text = event.text();
    if (text.size() != 1)
        return -1;
    const char16_t ch = text.front().unicode();
    return (ch >= u'0' && ch <= u'9') || ch == u' ' ? int(ch) : -1;
}

} // namespace

CCelvoView::CCelvoView(AppState& app, CCelvoDoc& doc, QWidget* parent)
    : QAbstractScrollArea(parent), m_app(app), m_doc(doc),
      m_overlay([this](const QRect& rect) { UpdateDocumentRect(rect); }) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    // The status bar follows the pointer also without a button pressed.
    viewport()->setMouseTracking(true);
    // The zoom counts device pixels: one kept on a screen of another ratio is scaled to this one.
    const std::optional<int> stored = ReadZoom(m_app.m_settings);
    m_nZoom = stored ? ZoomForRatio(*stored, ReadZoomRatio(m_app.m_settings), DeviceRatio())
                     : DefaultZoom();
    m_bPinClues = ReadPinClues(m_app.m_settings);
    UpdateScrollSizes();
    connect(&doc, &CCelvoDoc::crosswordReplaced, this, &CCelvoView::OnCrosswordReplaced);
    connect(&doc, &CCelvoDoc::crosswordResized, this, &CCelvoView::OnCrosswordResized);
    connect(&doc, &CCelvoDoc::cellsChanged, this, &CCelvoView::OnCellsChanged);
    connect(&doc, &CCelvoDoc::cluesChanged, this, &CCelvoView::OnCluesChanged);
    connect(&doc, &CCelvoDoc::paletteChanged, this, [this] {
        ClearMarks();
        InvalidateAll();
    });
    connect(&doc, &CCelvoDoc::modeChanged, this, &CCelvoView::OnModeChanged);
    connect(&doc, &CCelvoDoc::cellsMarked, this, &CCelvoView::OnCellsMarked);
}

void CCelvoView::OnCellsMarked(const CellMarks& marks) {
    m_marks = marks;
    InvalidateAll();
}

void CCelvoView::ClearMarks() {
    if (m_marks.cells.empty() && m_marks.shownCells.empty())
        return;
    const bool shown = !m_marks.shownCells.empty();
    m_marks = {};
    // A solution shown instead of the grid was painted into the picture; outlines only over it.
    if (shown)
        InvalidateAll();
    else
        viewport()->update();
}

QColor CCelvoView::MarkColor() {
    return QColor(255, 0, 170);
}

void CCelvoView::PaintMarks(QPainter& painter) const {
    const CCrossword* crossword = m_doc.Crossword();
    if (!crossword || m_marks.cells.empty())
        return;
    // In document pixels, as filled squares, so a zoomed view draws whole blocks.
    auto ring = [&painter](int left, int top, int size, const QColor& colour) {
        painter.fillRect(QRect(left, top, size, 1), colour);
        painter.fillRect(QRect(left, top + size - 1, size, 1), colour);
        painter.fillRect(QRect(left, top, 1, size), colour);
        painter.fillRect(QRect(left + size - 1, top, 1, size), colour);
    };
    const CrosswordLayout layout(*crossword);
    for (const QPoint& cell : m_marks.cells) {
        const auto pos = layout.GetItemPos(Item::Cell(cell.x(), cell.y()));
        if (!pos)
            continue;
        // Inside the cell's box: the mark colour, then white, so it shows on every colour.
        ring(pos->x + 1, pos->y + 1, 9, MarkColor());
        ring(pos->x + 2, pos->y + 2, 7, Qt::white);
    }
}

void CCelvoView::OnCrosswordReplaced() {
    ClearMarks();
    ReallocateStrokeBuffer();
    UpdateScrollSizes();
    const CCrossword* crossword = m_doc.Crossword();
    ResetCaret(m_doc.IsEditMode() && crossword && crossword->m_nLeftDepth != 0 ? AREA_TOP
                                                                               : AREA_GRID);
}

void CCelvoView::OnCrosswordResized() {
    ClearMarks();
    // The caret keeps its slot; PlaceCaret hides it when the slot is gone.
    ReallocateStrokeBuffer();
    UpdateScrollSizes();
}

void CCelvoView::OnCellsChanged(const QRect& cells) {
    ClearMarks();
    if (m_bOwnEdit)
        return;
    const CCrossword* crossword = m_doc.Crossword();
    // A few cells (a stroke undone) are drawn into the picture as the stroke was; a change of
    // a larger part, or a picture still to be painted, is painted whole.
    const bool few =
        crossword && cells.width() * cells.height() * 4 <= crossword->m_nCols * crossword->m_nRows;
    std::optional<PixelPoint> first, last;
    if (few && !m_bImageStale) {
        const CrosswordLayout layout(*crossword);
        first = layout.GetItemPos(Item::Cell(cells.left(), cells.top()));
        last = layout.GetItemPos(Item::Cell(cells.right(), cells.bottom()));
    }
    if (!first || !last) {
        InvalidateAll();
        return;
    }
    for (int r = cells.top(); r <= cells.bottom(); ++r) {
        for (int c = cells.left(); c <= cells.right(); ++c)
            DrawCell(*crossword, c, r, crossword->m_cells[r][c], m_imageSink);
    }
    const PixelRect changed{first->x, first->y, last->x + BOX_SIZE, last->y + BOX_SIZE};
    ShowChanged({&changed, 1});
}

void CCelvoView::OnCluesChanged(ClueChange change) {
    ClearMarks();
    if (change == ClueChange::Recalculated) {
        UpdateScrollSizes();
        ResetCaret(AREA_TOP);
    } else if (!m_bOwnEdit) {
        InvalidateAll();
    }
}

void CCelvoView::OnModeChanged(bool editMode) {
    ClearMarks();
    if (editMode)
        ResetCaret(AREA_TOP);
}

void CCelvoView::ResetCaret(Area area) {
    m_caret = CaretItem{area, 0, 0};
}

void CCelvoView::PlaceCaret() {
    const CCrossword* crossword = m_doc.Crossword();
    int x = 0, y = 0;
    if (!m_doc.IsEditMode() || !crossword || m_caret.area == AREA_NONE ||
        m_caret.area == AREA_GRID ||
        !LocateCaret(*crossword, m_caret.area, m_caret.x, m_caret.y, x, y)) {
        HideCaret();
        return;
    }
    ShowCaretAt(QPoint(x, y));
}

int CCelvoView::DefaultZoom() const {
    return std::clamp(int(std::ceil(devicePixelRatioF() - 1e-9)), MIN_ZOOM, MAX_ZOOM);
}

double CCelvoView::DeviceRatio() const {
    return viewport()->devicePixelRatioF();
}

double CCelvoView::ViewScale() const {
    return m_nZoom / DeviceRatio();
}

// A band that would cover more than half the view is not pinned, so the grid stays in reach.
ViewAxis CCelvoView::AxisX(bool pinned) const {
    const CCrossword* crossword = m_doc.Crossword();
    int pin = pinned && m_bPinClues && crossword ? PinnedColumns(*crossword) : 0;
    if (2 * pin * m_nZoom > viewport()->width() * DeviceRatio())
        pin = 0;
    return {m_nZoom, horizontalScrollBar()->value(), pin};
}

ViewAxis CCelvoView::AxisY(bool pinned) const {
    const CCrossword* crossword = m_doc.Crossword();
    int pin = pinned && m_bPinClues && crossword ? PinnedRows(*crossword) : 0;
    if (2 * pin * m_nZoom > viewport()->height() * DeviceRatio())
        pin = 0;
    return {m_nZoom, verticalScrollBar()->value(), pin};
}

void CCelvoView::SetZoom(int zoom, std::optional<QPointF> anchor) {
    zoom = std::clamp(zoom, MIN_ZOOM, MAX_ZOOM);
    if (zoom == m_nZoom)
        return;
    const double ratio = DeviceRatio();
    const QPointF point =
        (anchor ? *anchor : QPointF(viewport()->width() / 2.0, viewport()->height() / 2.0)) * ratio;
    // The document point under the anchor, as the scrolled picture shows it.
    const QPointF doc = (point + QPointF(ScrollPosition())) / m_nZoom;
    m_nZoom = zoom;
    WriteZoom(m_app.m_settings, zoom);
    WriteZoomRatio(m_app.m_settings, DeviceRatio());
    UpdateScrollBars();
    horizontalScrollBar()->setValue(int(std::lround(doc.x() * zoom - point.x())));
    verticalScrollBar()->setValue(int(std::lround(doc.y() * zoom - point.y())));
    viewport()->update();
    PlaceCaret();
    emit ZoomChanged(zoom);
}

void CCelvoView::SetPinClues(bool pin) {
    if (pin == m_bPinClues)
        return;
    m_bPinClues = pin;
    WritePinClues(m_app.m_settings, pin);
    viewport()->update();
    PlaceCaret();
}

void CCelvoView::UpdateScrollSizes() {
    const PixelSize size = celvo::ScrollSize(m_doc.Crossword());
    m_scrollSize = QSize(size.width, size.height);
    UpdateScrollBars();
    InvalidateAll();
}

void CCelvoView::ReallocateStrokeBuffer() {
    const CCrossword* crossword = m_doc.Crossword();
    m_input.ReallocateStrokeBuffer(crossword ? crossword->m_nCols * crossword->m_nRows : 0);
}

void CCelvoView::InvalidateAll() {
    m_bImageStale = true;
    viewport()->update();
}

void CCelvoView::ShowCaretAt(QPoint box) {
    const double ratio = DeviceRatio();
    const int width = int(std::floor(viewport()->width() * ratio));
    const int height = int(std::floor(viewport()->height() * ratio));
    horizontalScrollBar()->setValue(AxisX().ScrollToShow(box.x(), CARET_SIZE, width));
    verticalScrollBar()->setValue(AxisY().ScrollToShow(box.y(), CARET_SIZE, height));
    m_overlay.ShowCaret(box);
}

void CCelvoView::HideCaret() {
    m_overlay.HideCaret();
}

QColor CCelvoView::BackgroundColor() const {
    return ToQColor(VIEW_BACKGROUND);
}

const QImage& CCelvoView::DocumentImage() {
    if (m_bImageStale)
        RenderImage();
    return m_image;
}

QPoint CCelvoView::ScrollPosition() const {
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

QPoint CCelvoView::DocumentToClient(QPoint doc) const {
    const double ratio = DeviceRatio();
    return QPoint(int(std::floor(AxisX().ToView(doc.x()) / ratio)),
                  int(std::floor(AxisY().ToView(doc.y()) / ratio)));
}

void CCelvoView::UpdateDocumentRect(const QRect& doc) {
    if (doc.isEmpty())
        return;
    const double ratio = DeviceRatio();
    // Each axis shows the rectangle scrolled and, where it lies in a pinned band, unscrolled:
    // both places are repainted.
    auto spans = [ratio](const ViewAxis& axis, int from, int to) {
        std::vector<std::pair<int, int>> result;
        result.push_back(
            LogicalSpan(from * axis.zoom - axis.scroll, to * axis.zoom - axis.scroll, ratio));
        if (from < axis.pin)
            result.push_back(
                LogicalSpan(from * axis.zoom, std::min(to, axis.pin) * axis.zoom, ratio));
        return result;
    };
    for (const auto& [left, right] : spans(AxisX(), doc.left(), doc.right() + 1)) {
        for (const auto& [top, bottom] : spans(AxisY(), doc.top(), doc.bottom() + 1))
            viewport()->update(QRect(left, top, right - left, bottom - top));
    }
}

void CCelvoView::RenderImage() {
    m_bImageStale = false;
    const CCrossword* crossword = m_doc.Crossword();
    if (!crossword || m_scrollSize.isEmpty()) {
        m_image = QImage();
        return;
    }
    if (m_image.size() != m_scrollSize)
        m_image = QImage(m_scrollSize, QImage::Format_RGB32);
    m_image.fill(BackgroundColor());
    QImagePixelSink sink(m_image);
    if (m_marks.shownCells.size() == crossword->m_cells.Data().size() &&
        !m_marks.shownCells.empty()) {
        // Shown, not written: the document keeps its own cells.
        const auto shown = crossword->MakeCopy();
        shown->m_cells.Data() = m_marks.shownCells;
        PaintCrossword(*shown, sink, m_app.m_options.thinStrike != 0);
        return;
    }
    PaintCrossword(*crossword, sink, m_app.m_options.thinStrike != 0);
}

// Up to four parts, each with its own mapping: the pinned bands unscrolled along their axis,
// the rest scrolled. Document pixels are whole blocks of device pixels, drawn without smoothing.
void CCelvoView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), BackgroundColor());
    const QImage& image = DocumentImage();
    const double ratio = DeviceRatio();
    const ViewAxis x = AxisX(), y = AxisY();
    struct Part {
        int from, to, shift; // device pixels [from, to) showing document pixel (d + shift) / zoom
    };
    const int far = 1 << 24;
    auto parts = [far](const ViewAxis& axis) {
        std::vector<Part> result;
        if (axis.pin > 0)
            result.push_back({0, axis.PinnedExtent(), 0});
        result.push_back({axis.PinnedExtent(), far, axis.scroll});
        return result;
    };
    for (const Part& px : parts(x)) {
        for (const Part& py : parts(y)) {
            painter.save();
            const auto [left, right] = LogicalSpan(px.from, px.to, ratio);
            const auto [top, bottom] = LogicalSpan(py.from, py.to, ratio);
            painter.setClipRect(QRect(left, top, right - left, bottom - top), Qt::IntersectClip);
            painter.setTransform(QTransform(m_nZoom / ratio, 0, 0, m_nZoom / ratio,
                                            -px.shift / ratio, -py.shift / ratio));
            // Only the document pixels this part can show.
            const int docLeft = std::max(0, (px.from + px.shift) / m_nZoom);
            const int docTop = std::max(0, (py.from + py.shift) / m_nZoom);
            const QRect source =
                QRect(docLeft, docTop, image.width(), image.height()).intersected(image.rect());
            if (!source.isEmpty())
                painter.drawImage(source, image, source);
            PaintMarks(painter);
            m_overlay.Paint(painter);
            painter.restore();
        }
    }
}

void CCelvoView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void CCelvoView::scrollContentsBy(int, int) {
    viewport()->update();
}

void CCelvoView::UpdateScrollBars() {
    // Decided from the room without scroll bars, so a picture that fits shows none even when
    // bars were shown before the view grew. Everything in device pixels.
    const double ratio = DeviceRatio();
    const QSize logicalRoom = maximumViewportSize();
    const QSize room(int(std::floor(logicalRoom.width() * ratio)),
                     int(std::floor(logicalRoom.height() * ratio)));
    const int bar =
        int(std::ceil(style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) * ratio));
    const QSize content = m_scrollSize * m_nZoom;
    bool needH = content.width() > room.width();
    bool needV = content.height() > room.height();
    if (needH && !needV)
        needV = content.height() > room.height() - bar;
    if (needV && !needH)
        needH = content.width() > room.width() - bar;
    const QSize visible(room.width() - (needV ? bar : 0), room.height() - (needH ? bar : 0));
    for (QScrollBar* scroll : {horizontalScrollBar(), verticalScrollBar()}) {
        scroll->setSingleStep(LINE_STEP * m_nZoom);
        scroll->setPageStep(PAGE_STEP * m_nZoom);
    }
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - visible.width()));
    verticalScrollBar()->setRange(0, std::max(0, content.height() - visible.height()));
}

// ---------------------------------------------------------------------------------------------
// Mouse and keyboard

QPoint CCelvoView::DocumentPoint(QPointF client, bool pinned) const {
    const double ratio = DeviceRatio();
    return QPoint(AxisX(pinned).ToDocument(int(std::floor(client.x() * ratio))),
                  AxisY(pinned).ToDocument(int(std::floor(client.y() * ratio))));
}

QPoint CCelvoView::DocumentPoint(const QMouseEvent& event) const {
    return DocumentPoint(event.position(), !m_input.IsGridStrokeInProgress());
}

void CCelvoView::ShowPointerInfo(std::optional<QPointF> client) {
    m_pointer = client;
    QString cell, stroke;
    const CCrossword* crossword = m_doc.Crossword();
    if (crossword && client) {
        const QPoint doc = DocumentPoint(*client);
        const auto item = CrosswordLayout(*crossword).HitTest(doc.x(), doc.y());
        if (item && item->area == AREA_GRID)
            cell = Celvo::tr("Строка %1, столбец %2").arg(item->Row() + 1).arg(item->Column() + 1);
    }
    if (m_input.IsGridStrokeInProgress()) {
        const auto [columns, rows] = m_input.StrokeExtent();
        stroke = m_app.m_options.drawLines ? QString::number(std::max(columns, rows))
                                           : QStringLiteral("%1 x %2").arg(columns).arg(rows);
    }
    emit PointerInfoChanged(cell, stroke);
}

QString CCelvoView::StrokeStepName() const {
    if (!m_input.IsStrokeInProgress())
        return QString();
    if (!m_input.IsGridStrokeInProgress())
        return Celvo::tr("зачёркивание чисел");
    if (m_input.IsLeftStroke())
        return Celvo::tr("рисование");
    return m_input.IsMarking() ? Celvo::tr("крестики") : Celvo::tr("стирание");
}

void CCelvoView::DropStroke() {
    const bool clueStroke = m_input.IsStrokeInProgress() && !m_input.IsGridStrokeInProgress();
    const QString step = StrokeStepName();
    m_input.DropStroke();
    if (clueStroke)
        m_doc.EndStep(step);
    ShowPointerInfo(m_pointer);
}

void CCelvoView::leaveEvent(QEvent* event) {
    QAbstractScrollArea::leaveEvent(event);
    ShowPointerInfo(std::nullopt);
}

void CCelvoView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    m_nWheelZoom += event->angleDelta().y();
    const int steps = m_nWheelZoom / WHEEL_STEP;
    if (steps != 0) {
        m_nWheelZoom -= steps * WHEEL_STEP;
        SetZoom(m_nZoom + steps, event->position());
        ShowPointerInfo(event->position());
    }
    event->accept();
}

void CCelvoView::mousePressEvent(QMouseEvent* event) {
    const QPoint point = DocumentPoint(*event);
    switch (event->button()) {
    case Qt::LeftButton:
        m_input.OnLButtonDown(point.x(), point.y());
        break;
    case Qt::RightButton:
        m_input.OnRButtonDown(point.x(), point.y());
        break;
    case Qt::MiddleButton:
        ToggleDrawLines();
        break;
    default:
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    ShowPointerInfo(event->position());
    event->accept();
}

void CCelvoView::mouseReleaseEvent(QMouseEvent* event) {
    const QString step = StrokeStepName();
    if (event->button() == Qt::LeftButton)
        m_input.OnLButtonUp();
    else if (event->button() == Qt::RightButton)
        m_input.OnRButtonUp();
    // One press to its release is one step.
    if (!step.isEmpty() && !m_input.IsStrokeInProgress())
        m_doc.EndStep(step);
    ShowPointerInfo(event->position());
    event->accept();
}

void CCelvoView::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void CCelvoView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = DocumentPoint(*event);
    m_input.OnMouseMove(point.x(), point.y());
    ShowPointerInfo(event->position());
    event->accept();
}

// Kept in memory only; the settings dialog shows the new values when it next opens.
void CCelvoView::ToggleDrawLines() {
    AppOptions& options = m_app.m_options;
    options.drawLines = options.drawLines ? 0 : 1;
    if (options.drawLines)
        options.fillAtOnce = 1;
}

void CCelvoView::keyPressEvent(QKeyEvent* event) {
    if (!m_doc.Crossword()) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    if (key == Qt::Key_Escape && (!m_marks.cells.empty() || !m_marks.shownCells.empty())) {
        ClearMarks();
        event->accept();
        return;
    }
    const bool arrow =
        key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (arrow && m_input.ArrowKeysScroll()) {
        // The scroll bar keeps the position within its range.
        QScrollBar* bar = key == Qt::Key_Left || key == Qt::Key_Right ? horizontalScrollBar()
                                                                      : verticalScrollBar();
        const int line = LINE_STEP * m_nZoom;
        const int step = key == Qt::Key_Left || key == Qt::Key_Up ? -line : line;
        bar->setValue(bar->value() + step * std::max(1, event->count()));
    }
    m_input.OnKeyDown(ToEditKey(key));
    if (const int ch = EditCharacter(*event); ch >= 0)
        m_input.OnChar(ch);
    // Each typed key is a step of its own.
    if (m_doc.IsEditMode())
        m_doc.EndStep(Celvo::tr("ввод чисел"));
    event->accept();
}

bool CCelvoView::focusNextPrevChild(bool) {
    return false;
}

QSize CCelvoView::minimumSizeHint() const {
    // Window fitting may give a crossword of few rows or columns a view smaller than its scroll
    // bars' own minimum (38 x 38 pixels for one cell without clues); it keeps the size it is given.
    return QSize(0, 0);
}

// ---------------------------------------------------------------------------------------------
// What editing reads and changes

const CCrossword* CCelvoView::Crossword() {
    return m_doc.Crossword();
}

bool CCelvoView::IsEditMode() const {
    return m_doc.IsEditMode();
}

namespace {

// Marks the view's own edit for as long as it reaches the document.
class OwnEdit {
public:
    explicit OwnEdit(bool& flag) : m_flag(flag) { m_flag = true; }
    ~OwnEdit() { m_flag = false; }
    OwnEdit(const OwnEdit&) = delete;
    OwnEdit& operator=(const OwnEdit&) = delete;

private:
    bool& m_flag;
};

} // namespace

void CCelvoView::WriteCellRect(int left, int top, int right, int bottom, std::uint8_t value) {
    OwnEdit own(m_bOwnEdit);
    m_doc.WriteCells(QRect(QPoint(left, top), QPoint(right, bottom)), value);
}

void CCelvoView::WriteCells(std::span<const GridCell> cells, std::uint8_t value) {
    OwnEdit own(m_bOwnEdit);
    m_doc.WriteCells(cells, value);
}

void CCelvoView::WriteClue(bool isTop, int line, int slot, ClueEntry entry) {
    OwnEdit own(m_bOwnEdit);
    m_doc.WriteClue(isTop, line, slot, entry);
}

void CCelvoView::ClearBlankFlag() {
    m_doc.ClearBlankFlag();
}

void CCelvoView::GetCaretItem(Area& area, std::uint8_t& x, std::uint8_t& y) const {
    area = m_caret.area;
    x = m_caret.x;
    y = m_caret.y;
}

void CCelvoView::SetCaretItem(Area area, std::uint8_t x, std::uint8_t y) {
    m_caret = CaretItem{area, x, y};
}

void CCelvoView::MarkModified(bool changed) {
    m_doc.MarkModified(changed);
}

std::uint8_t CCelvoView::CurrentColor() const {
    return m_app.m_curColor;
}

bool CCelvoView::DrawLines() const {
    return m_app.m_options.drawLines != 0;
}

bool CCelvoView::FillAtOnce() const {
    return m_app.m_options.fillAtOnce != 0;
}

bool CCelvoView::ThinStrike() const {
    return m_app.m_options.thinStrike != 0;
}

IPixelSink& CCelvoView::Pixels() {
    // A picture still to be painted is painted first, or the boxes drawn now would be lost.
    DocumentImage();
    return m_imageSink;
}

void CCelvoView::ShowChanged(std::span<const PixelRect> rects) {
    for (const PixelRect& rect : rects)
        UpdateDocumentRect(
            QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top));
}

void CCelvoView::ShowFocusRect(const PixelRect* rect) {
    m_overlay.SetFocusRect(rect);
}

} // namespace celvo
