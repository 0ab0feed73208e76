#include "view/view_overlay.h"

#include "model/caret_placement.h"

#include <QApplication>
#include <QPainter>

namespace celvo {

namespace {

// Half a blink period, as the desktop's text cursor; a desktop that turns blinking off (0)
// gets a caret that stays lit.
int BlinkInterval() {
    const int flash = QApplication::cursorFlashTime();
    return flash > 0 ? flash / 2 : 0;
}

} // namespace

CViewOverlay::CViewOverlay(std::function<void(const QRect&)> update) : m_update(std::move(update)) {
    connect(&m_blinkTimer, &QTimer::timeout, this, &CViewOverlay::Blink);
}

void CViewOverlay::ShowCaret(QPoint topLeft) {
    if (m_caret)
        UpdateDocumentRect(QRect(*m_caret, QSize(CARET_SIZE, CARET_SIZE)));
    m_caret = topLeft;
    m_bCaretLit = true;
    UpdateDocumentRect(QRect(topLeft, QSize(CARET_SIZE, CARET_SIZE)));
    if (const int interval = BlinkInterval(); interval > 0)
        m_blinkTimer.start(interval);
}

void CViewOverlay::HideCaret() {
    m_blinkTimer.stop();
    if (!m_caret)
        return;
    UpdateDocumentRect(QRect(*m_caret, QSize(CARET_SIZE, CARET_SIZE)));
    m_caret.reset();
}

void CViewOverlay::Blink() {
    if (!m_caret)
        return;
    m_bCaretLit = !m_bCaretLit;
    UpdateDocumentRect(QRect(*m_caret, QSize(CARET_SIZE, CARET_SIZE)));
}

void CViewOverlay::SetFocusRect(const PixelRect* rect) {
    std::optional<QRect> next;
    if (rect && rect->right > rect->left && rect->bottom > rect->top)
        next = QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1));
    if (next == m_focusRect)
        return;
    if (m_focusRect)
        UpdateOutline(*m_focusRect);
    m_focusRect = next;
    if (m_focusRect)
        UpdateOutline(*m_focusRect);
}

void CViewOverlay::UpdateDocumentRect(const QRect& rect) {
    m_update(rect);
}

// Only the four one-pixel edges change, not the cells inside.
void CViewOverlay::UpdateOutline(const QRect& rect) {
    UpdateDocumentRect(QRect(rect.left(), rect.top(), rect.width(), 1));
    UpdateDocumentRect(QRect(rect.left(), rect.bottom(), rect.width(), 1));
    UpdateDocumentRect(QRect(rect.left(), rect.top(), 1, rect.height()));
    UpdateDocumentRect(QRect(rect.right(), rect.top(), 1, rect.height()));
}

void CViewOverlay::Paint(QPainter& painter) const {
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(Qt::NoPen);
    // Pixels as filled squares, so a zoomed view inverts whole blocks.
    auto dot = [&painter](int x, int y) { painter.fillRect(QRect(x, y, 1, 1), Qt::white); };
    if (m_focusRect) {
        // Every other pixel of the outline, as a dotted focus rectangle.
        const QRect& r = *m_focusRect;
        for (int x = r.left(); x <= r.right(); ++x) {
            if ((x + r.top()) % 2 == 0)
                dot(x, r.top());
            if ((x + r.bottom()) % 2 == 0 && r.bottom() != r.top())
                dot(x, r.bottom());
        }
        for (int y = r.top() + 1; y < r.bottom(); ++y) {
            if ((r.left() + y) % 2 == 0)
                dot(r.left(), y);
            if ((r.right() + y) % 2 == 0 && r.right() != r.left())
                dot(r.right(), y);
        }
    }
    if (IsCaretLit())
        painter.fillRect(QRect(*m_caret, QSize(CARET_SIZE, CARET_SIZE)), Qt::white);
    painter.restore();
}

} // namespace celvo
