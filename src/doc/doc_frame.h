#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace celvo {

// The main window as the document sees it, measured for fitting it to the crossword.
struct WindowGeometry {
    QRect window;   // the main window's outer rectangle, frame included
    QSize view;     // the view's outer size, border and scroll bars included
    QRect workArea; // the part of the desktop windows may cover
    int vScrollWidth = 0;
    int hScrollHeight = 0;
    double viewScale = 1.0; // the view's pixels per document pixel (zoom)
    // The narrowest outer width at which every menu of the menu bar is still reachable.
    int minimumWidth = 0;
};

// What the document needs of the main window beyond its signals: a parent for its dialogs, the
// window's size for fitting it to the crossword, and the caret put away while a dialog is up.
// CMainFrame implements it; the caret itself is the view's.
class IDocFrame {
public:
    virtual ~IDocFrame() = default;

    // Parent of the document's dialogs.
    virtual QWidget* Window() = 0;
    virtual WindowGeometry MeasureWindow() const = 0;
    virtual void MoveWindow(const QRect& outer) = 0;
    // The clue-entry caret hidden (before a dialog or a message), and shown again where the
    // view keeps it, when the mode and the crossword have such a slot.
    virtual void HideCaret() = 0;
    virtual void PlaceCaret() = 0;
};

} // namespace celvo
