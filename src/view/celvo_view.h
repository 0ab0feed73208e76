#pragma once

#include "app_state.h"

#include <QAbstractScrollArea>
#include <QImage>

#include <array>
#include <cstdint>
#include <vector>

class CCelvoDoc;

// The scrolling view of the crossword. The whole picture is painted by the shared crossword
// painter into a QImage of the scrollable size, one document pixel per image pixel, and the
// visible part is copied to the screen; the view draws nothing of its own.
class CCelvoView : public QAbstractScrollArea {
    Q_OBJECT
public:
    CCelvoView(AppState& app, CCelvoDoc& doc, QWidget* parent = nullptr);

    // Scroll range from the document's crossword (0 x 0 without one): page 50, line 10 pixels.
    void UpdateScrollSizes();
    // Room for the cells of one mouse stroke: W x H (column, row) pairs.
    void ReallocateStrokeBuffer();
    // Repaints everything from the crossword.
    void InvalidateAll();
    void HideCaret();

    // The picture as the view shows it, of the scrollable size.
    const QImage& DocumentImage();
    QPoint ScrollPosition() const;
    QSize ScrollSize() const { return m_scrollSize; }
    // The colour outside the crossword's frame, the same as celvo-cli render's.
    QColor BackgroundColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void UpdateScrollBars();
    void RenderImage();

    AppState& m_app;
    CCelvoDoc& m_doc;
    QSize m_scrollSize;
    QImage m_image;
    bool m_bImageStale = true;
    std::vector<std::array<std::uint8_t, 2>> m_strokeCells;
};
