#pragma once

#include "model/crossword_layout.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QTimer>

#include <functional>

#include <optional>

class QPainter;

namespace celvo {

// What the view draws over the crossword's picture by inverting the pixels under it: the
// clue-entry caret, an 11 x 11 block that blinks, and the dotted outline of a stroke rectangle
// that is painted on release. Both are kept in document pixels, so scrolling and zooming move
// them with the picture. The overlay asks for the document rectangles it changes to be repainted.
class CViewOverlay : public QObject {
    Q_OBJECT
public:
    // `update` repaints a rectangle of document pixels wherever the view shows it.
    explicit CViewOverlay(std::function<void(const QRect&)> update);

    // Shows the caret with its top-left pixel at document point `topLeft`, lit at once.
    void ShowCaret(QPoint topLeft);
    void HideCaret();
    bool IsCaretShown() const { return m_caret.has_value(); }
    // The caret's place while shown (also when it is in the dark phase of its blink).
    std::optional<QPoint> CaretPosition() const { return m_caret; }
    bool IsCaretLit() const { return m_caret && m_bCaretLit; }

    // The stroke rectangle's outline in document pixels, right and bottom exclusive; null: none.
    void SetFocusRect(const PixelRect* rect);
    std::optional<QRect> FocusRect() const { return m_focusRect; }

    // Inverts the overlay's pixels, through a painter whose transformation maps document pixels
    // onto the view; called at the end of the view's paint event.
    void Paint(QPainter& painter) const;

private:
    void UpdateDocumentRect(const QRect& rect);
    void UpdateOutline(const QRect& rect);
    void Blink();

    std::function<void(const QRect&)> m_update;
    std::optional<QPoint> m_caret;
    bool m_bCaretLit = false;
    QTimer m_blinkTimer;
    std::optional<QRect> m_focusRect;
};

} // namespace celvo
