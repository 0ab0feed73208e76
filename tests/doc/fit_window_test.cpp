#include "crossword_builders.h"
#include "doc/fit_window.h"

#include <QTest>

using namespace celvo;

namespace {

// A frame 10 pixels wider and 60 pixels higher than its view, on a 1000 x 700 work area.
WindowGeometry Geometry() {
    WindowGeometry geometry;
    geometry.window = QRect(30, 20, 410, 360);
    geometry.view = QSize(400, 300);
    geometry.workArea = QRect(0, 0, 1000, 700);
    geometry.vScrollWidth = 17;
    geometry.hScrollHeight = 16;
    return geometry;
}

} // namespace

class FitWindowTest : public QObject {
    Q_OBJECT

private slots:
    void NeededViewSizeIsTheScrollableSizeWithItsBorder() {
        QCOMPARE(NeededViewSize(*MakeBlank(20, 20, 5, 5)), QSize(281, 281));
        QCOMPARE(NeededViewSize(*MakeBlank(1, 1, 0, 0)), QSize(38, 38));
        QCOMPARE(NeededViewSize(*MakeBlank(12, 7, 3, 2)), QSize(180, 119));
        // Zoomed: the scrollable size times the view's pixels per document pixel, rounded up
        // (zoom 3 on a screen of ratio 2 gives 1.5), the border as it is.
        QCOMPARE(NeededViewSize(*MakeBlank(12, 7, 3, 2), 3.0), QSize(176 * 3 + 4, 115 * 3 + 4));
        QCOMPARE(NeededViewSize(*MakeBlank(12, 7, 3, 2), 1.5), QSize(264 + 4, 173 + 4));
    }

    void WindowIsSizedToTheCrosswordAndCentredOnRequest_data() {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("center");
        QTest::addColumn<QRect>("expected");
        // 281 + 10 across, 281 + 60 down.
        QTest::newRow("centred") << 20 << 20 << 5 << true << QRect(354, 179, 291, 341);
        QTest::newRow("kept corner") << 20 << 20 << 5 << false << QRect(30, 20, 291, 341);
        QTest::newRow("narrow") << 1 << 1 << 0 << false << QRect(30, 20, 149, 98);
        // 39 + 2000 + 28 + 10 across does not fit: the work area's width, and a horizontal bar
        // under the 3 + 200 + 28 + 60 rows.
        QTest::newRow("too wide") << 200 << 20 << 0 << false << QRect(30, 20, 1000, 291 + 16);
        // Too high only: the work area's height, and a vertical bar; centred with the bar.
        QTest::newRow("too high") << 20 << 200 << 0 << true
                                  << QRect((1000 - 258) / 2, 0, 241 + 17, 700);
        // Both: the work area, no bar added.
        QTest::newRow("both") << 200 << 200 << 5 << false << QRect(30, 20, 1000, 700);
    }
    void WindowIsSizedToTheCrosswordAndCentredOnRequest() {
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(int, depth);
        QFETCH(bool, center);
        QFETCH(QRect, expected);
        auto crossword = MakeBlank(cols, rows, depth, depth);
        QCOMPARE(FitWindowRect(*crossword, Geometry(), center), expected);
    }

    void CentringUsesAWorkAreaThatDoesNotStartAtTheCorner() {
        WindowGeometry geometry = Geometry();
        geometry.workArea = QRect(0, 30, 1000, 670); // a panel along the top
        const QRect fitted = FitWindowRect(*MakeBlank(20, 20, 5, 5), geometry, true);
        QCOMPARE(fitted, QRect(354, 30 + (670 - 341) / 2, 291, 341));
    }
};

QTEST_MAIN(FitWindowTest)
#include "fit_window_test.moc"
