#include "celvo_view.h"

#include "celvo_doc.h"
#include "crossword_layout.h"
#include "crossword_painter.h"
#include "qimage_pixel_sink.h"
#include "qt_colors.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int PAGE_STEP = 50;
constexpr int LINE_STEP = 10;

} // namespace

CCelvoView::CCelvoView(AppState& app, CCelvoDoc& doc, QWidget* parent)
    : QAbstractScrollArea(parent), m_app(app), m_doc(doc) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    horizontalScrollBar()->setSingleStep(LINE_STEP);
    verticalScrollBar()->setSingleStep(LINE_STEP);
    horizontalScrollBar()->setPageStep(PAGE_STEP);
    verticalScrollBar()->setPageStep(PAGE_STEP);
    UpdateScrollSizes();
}

void CCelvoView::UpdateScrollSizes() {
    const PixelSize size = ::ScrollSize(m_doc.m_pCrossword.get());
    m_scrollSize = QSize(size.width, size.height);
    UpdateScrollBars();
    InvalidateAll();
}

void CCelvoView::ReallocateStrokeBuffer() {
    const CCrossword* crossword = m_doc.m_pCrossword.get();
    m_strokeCells.clear();
    m_strokeCells.shrink_to_fit();
    if (crossword)
        m_strokeCells.reserve(std::size_t(crossword->m_nCols) * crossword->m_nRows);
}

void CCelvoView::InvalidateAll() {
    m_bImageStale = true;
    viewport()->update();
}

void CCelvoView::HideCaret() {
    // No caret is shown yet; mouse and keyboard editing bring the clue-entry caret.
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

void CCelvoView::RenderImage() {
    m_bImageStale = false;
    CCrossword* crossword = m_doc.m_pCrossword.get();
    if (!crossword || m_scrollSize.isEmpty()) {
        m_image = QImage();
        return;
    }
    if (m_image.size() != m_scrollSize)
        m_image = QImage(m_scrollSize, QImage::Format_RGB32);
    m_image.fill(BackgroundColor());
    QImagePixelSink sink(m_image);
    PaintCrossword(*crossword, sink, m_app.m_options.thinStrike != 0);
}

void CCelvoView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), BackgroundColor());
    const QImage& image = DocumentImage();
    if (!image.isNull())
        painter.drawImage(-ScrollPosition(), image);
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
    // bars were shown before the view grew.
    const QSize room = maximumViewportSize();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    bool needH = m_scrollSize.width() > room.width();
    bool needV = m_scrollSize.height() > room.height();
    if (needH && !needV)
        needV = m_scrollSize.height() > room.height() - bar;
    if (needV && !needH)
        needH = m_scrollSize.width() > room.width() - bar;
    const QSize visible(room.width() - (needV ? bar : 0), room.height() - (needH ? bar : 0));
    horizontalScrollBar()->setRange(0, std::max(0, m_scrollSize.width() - visible.width()));
    verticalScrollBar()->setRange(0, std::max(0, m_scrollSize.height() - visible.height()));
}
