#include "crossword_builders.h"
#include "doc_test_access.h"
#include "model/crossword_layout.h"
#include "test_window.h"
#include "view/celvo_view.h"

#include <QLabel>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QWheelEvent>

using namespace celvo;

namespace {

// A window on a crossword of 60 x 50 cells with clues (solving mode: no caret to blink into the
// pictures), sized so the picture overflows at every zoom.
struct ZoomWindow : TestWindow {
    ZoomWindow() {
        Frame().resize(700, 560);
        std::mt19937 rng(7);
        auto cw = FromPicture(RandomPicture(rng, 50, 60, 4, 15), 4);
        cw->m_cells[3][4] = CELL_CROSS;
        cw->m_colClues[2][cw->m_nTopDepth - 1].count |= CLUE_CROSSED;
        if (!Open(dir, *cw))
            qFatal("cannot open the crossword");
        if (!QTest::qWaitForWindowExposed(&Frame()))
            qFatal("the window is not shown");
    }
    CCelvoView& View() const { return *Frame().View(); }
    QWidget* Viewport() const { return View().viewport(); }
    const CCrossword& Crossword() const { return *Doc().Crossword(); }
    void ScrollTo(int x, int y) const {
        View().horizontalScrollBar()->setValue(x);
        View().verticalScrollBar()->setValue(y);
    }
    QImage Shown() const {
        return Viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The viewport point that shows document pixel `doc` (its block's top-left device pixel).
    QPoint ClientOf(QPoint doc) const { return View().DocumentToClient(doc); }
    // By the caret's indices (see ItemAt).
    QPoint ItemDocPoint(Area area, int x, int y) const {
        const auto pos = CrosswordLayout(Crossword()).GetItemPos(ItemAt(area, x, y));
        if (!pos)
            qFatal("no item");
        return QPoint(pos->x, pos->y);
    }
    QString StatusText(const char* name) const {
        return Frame().statusBar()->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }

    TempDir dir;
};

// Every viewport pixel is the document pixel that the mapping of each axis names: with `pinX`
// document columns (and `pinY` rows) pinned, unscrolled, and the rest scrolled.
bool ShowsDocumentScaled(const QImage& shown, const QImage& doc, QColor background, int zoom,
                         QPoint scroll, int pinX = 0, int pinY = 0) {
    auto source = [zoom](int view, int scrolled, int pin) {
        return view < pin * zoom ? view / zoom : (view + scrolled) / zoom;
    };
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const int dx = source(x, scroll.x(), pinX), dy = source(y, scroll.y(), pinY);
            const QRgb expected =
                doc.rect().contains(dx, dy) ? doc.pixel(dx, dy) : background.rgb();
            if (shown.pixel(x, y) != expected) {
                qWarning("pixel (%d, %d) at zoom %d differs", x, y, zoom);
                return false;
            }
        }
    }
    return true;
}

} // namespace

class ViewZoomTest : public QObject {
    Q_OBJECT

private slots:
    void EachZoomShowsThePlainPictureWithEveryPixelAsABlock() {
        ZoomWindow window;
        const QImage plain = window.View().DocumentImage();
        for (int zoom : {1, 2, 3, 8}) {
            window.View().SetZoom(zoom);
            QCOMPARE(window.View().Zoom(), zoom);
            // Scroll ranges and steps follow the zoomed size.
            QCOMPARE(window.View().horizontalScrollBar()->maximum(),
                     plain.width() * zoom - window.Viewport()->width());
            QCOMPARE(window.View().verticalScrollBar()->singleStep(), 10 * zoom);
            for (const QPoint scroll : {QPoint(0, 0), QPoint(7, 23)}) {
                window.ScrollTo(scroll.x(), scroll.y());
                QVERIFY(ShowsDocumentScaled(window.Shown(), plain, window.View().BackgroundColor(),
                                            zoom, scroll));
            }
        }
        window.View().SetZoom(0);
        QCOMPARE(window.View().Zoom(), 1);
        window.View().SetZoom(9);
        QCOMPARE(window.View().Zoom(), 8);
    }

    // The dotted outline of a stroke painted on release scales with the picture, dot by dot.
    void TheStrokeOutlineIsZoomedWithThePicture() {
        ZoomWindow window;
        window.app->m_options.fillAtOnce = 0;
        auto cellPoint = [&](int column, int row) {
            return window.ClientOf(window.ItemDocPoint(AREA_GRID, column, row) + QPoint(5, 5));
        };
        std::vector<QImage> shown;
        for (int zoom : {1, 2}) {
            window.View().SetZoom(zoom);
            window.ScrollTo(0, 0);
            QTest::mousePress(window.Viewport(), Qt::LeftButton, {}, cellPoint(1, 1));
            QTest::mouseMove(window.Viewport(), cellPoint(4, 3));
            QVERIFY(window.View().FocusRect());
            shown.push_back(window.Shown());
            QTest::mouseRelease(window.Viewport(), Qt::LeftButton, {}, cellPoint(4, 3));
            window.app->Document().OnUndo();
        }
        QVERIFY(ShowsDocumentScaled(shown[1], shown[0], window.View().BackgroundColor(), 2,
                                    QPoint(0, 0)));
    }

    // Near the edges of boxes: the last device pixel of a box's block and the first of the
    // shared outline's block still hit the box; the pixel after the outline hits the next one.
    void ClicksHitTheBoxUnderThePointerAtEveryZoom() {
        ZoomWindow window;
        for (int zoom : {2, 3, 5}) {
            window.View().SetZoom(zoom);
            window.ScrollTo(0, 0);
            const QPoint cell = window.ItemDocPoint(AREA_GRID, 2, 1);
            struct Case {
                QPoint doc;   // document pixel
                QPoint inset; // device pixel inside its block
                int column, row;
            };
            const Case cases[] = {
                {cell + QPoint(1, 1), {0, 0}, 2, 1},
                {cell + QPoint(9, 9), {zoom - 1, zoom - 1}, 2, 1},
                {cell + QPoint(10, 10), {zoom - 1, zoom - 1}, 2, 1}, // shared outline
                {cell + QPoint(11, 5), {0, 0}, 3, 1},
                {cell + QPoint(5, 11), {0, 0}, 2, 2},
            };
            for (const Case& c : cases) {
                EditableCrossword(window.Doc())
                    .m_cells.Data()
                    .assign(window.Crossword().m_cells.Data().size(), CELL_EMPTY);
                const QPoint point = window.ClientOf(c.doc) + c.inset;
                QTest::mouseClick(window.Viewport(), Qt::LeftButton, {}, point);
                QCOMPARE(int(window.Crossword().m_cells[c.row][c.column]), 1);
                int painted = 0;
                for (std::uint8_t v : window.Crossword().m_cells.Data())
                    painted += v != CELL_EMPTY;
                QCOMPARE(painted, 1);
            }
        }
    }

    void ZoomKeepsTheDocumentPointUnderThePointerOrTheCentre() {
        ZoomWindow window;
        window.ScrollTo(40, 30);
        const QPointF pointer(150, 120);
        auto docUnder = [&](QPointF client) {
            return (client + QPointF(window.View().ScrollPosition())) / window.View().Zoom();
        };
        const QPointF before = docUnder(pointer);
        QWheelEvent wheel(pointer, window.Viewport()->mapToGlobal(pointer), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(window.Viewport(), &wheel);
        QCOMPARE(window.View().Zoom(), 2);
        QVERIFY((docUnder(pointer) - before).manhattanLength() < 1.0);

        const QPointF centre(window.Viewport()->width() / 2.0, window.Viewport()->height() / 2.0);
        const QPointF middle = docUnder(centre);
        window.View().ZoomIn();
        QCOMPARE(window.View().Zoom(), 3);
        QVERIFY((docUnder(centre) - middle).manhattanLength() < 1.0);
        window.View().ZoomOut();
        QCOMPARE(window.View().Zoom(), 2);
        // The factor is stored and a new window starts with it.
        QCOMPARE(window.settings.values.value(QStringLiteral("Zoom")), QByteArray(1, 2));
    }

    // A zoom kept on a plain screen (no ratio stored beside it) keeps the cells' size on this one:
    // at a device pixel ratio of 2 (QT_SCALE_FACTOR=2, a run of its own) it is doubled, never
    // reused as it stands, which would halve the grid. A new zoom is kept with its ratio.
    void AZoomKeptAtRatioOneKeepsTheCellsSizeAtThisRatio() {
        TestWindow w;
        w.settings.values[QStringLiteral("Zoom")] = QByteArray(1, 1);
        w.settings.values.remove(QStringLiteral("ZoomRatio"));
        CCelvoView view(*w.app, w.Doc());
        const double ratio = view.viewport()->devicePixelRatioF();
        if (qEnvironmentVariable("QT_SCALE_FACTOR") == QStringLiteral("2"))
            QCOMPARE(ratio, 2.0);
        QCOMPARE(view.Zoom(), qRound(ratio));
        QCOMPARE(view.ViewScale(), double(qRound(ratio)) / ratio);
        view.SetZoom(view.Zoom() + 1);
        QCOMPARE(w.settings.values.value(QStringLiteral("ZoomRatio")),
                 QByteArray::fromRawData(ratio == 2.0 ? "\xC8\x00" : "\x64\x00", 2));
    }

    // View > Zoom In, Zoom Out and Normal Size with their keys, greyed at the ends of the range.
    void ZoomCommandsStepThroughTheRangeAndStopAtItsEnds() {
        ZoomWindow window;
        window.Frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window.Frame()));
        window.View().setFocus();
        QTest::keyClick(&window.View(), Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(&window.View(), Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(window.View().Zoom(), 3);
        QTest::keyClick(&window.View(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(window.View().Zoom(), 2);
        QVERIFY(window.Frame().Action(CommandId::ViewZoomOut)->isEnabled());
        QTest::keyClick(&window.View(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(window.View().Zoom(), 1);
        QVERIFY(!window.Frame().Action(CommandId::ViewZoomOut)->isEnabled());
        for (int i = 0; i < 9; ++i)
            window.Trigger(CommandId::ViewZoomIn);
        QCOMPARE(window.View().Zoom(), 8);
        QVERIFY(!window.Frame().Action(CommandId::ViewZoomIn)->isEnabled());
        window.Trigger(CommandId::ViewPinClues);
        QVERIFY(window.View().PinClues());
        QVERIFY(window.Frame().Action(CommandId::ViewPinClues)->isChecked());
    }

    void ArrowKeysScrollTenPixelsTimesTheZoom() {
        ZoomWindow window;
        window.View().SetZoom(3);
        window.ScrollTo(0, 0);
        window.View().setFocus();
        QTest::keyClick(&window.View(), Qt::Key_Right);
        QTest::keyClick(&window.View(), Qt::Key_Down);
        QTest::keyClick(&window.View(), Qt::Key_Down);
        QCOMPARE(window.View().ScrollPosition(), QPoint(30, 60));
    }

    void PinnedCluesStayInViewAndClicksHitTheClueTheyShow() {
        ZoomWindow window;
        CCelvoView& view = window.View();
        window.ScrollTo(0, 0);
        const QImage unpinned = window.Shown();
        view.SetPinClues(true);
        QCOMPARE(window.Shown(), unpinned); // nothing moves until the view scrolls
        const int pinX = 12 + 10 * window.Crossword().m_nLeftDepth;
        const int pinY = 12 + 10 * window.Crossword().m_nTopDepth;
        // A band that would cover more than half the view stays unpinned.
        auto fits = [](int band, int extent) { return 2 * band <= extent; };
        for (int zoom : {1, 2}) {
            view.SetZoom(zoom);
            window.ScrollTo(90 * zoom, 130 * zoom);
            const int bandX = fits(pinX * zoom, window.Viewport()->width()) ? pinX : 0;
            const int bandY = fits(pinY * zoom, window.Viewport()->height()) ? pinY : 0;
            QVERIFY((bandX != 0 && bandY != 0) || zoom == 2);
            QVERIFY(ShowsDocumentScaled(window.Shown(), view.DocumentImage(),
                                        view.BackgroundColor(), zoom, view.ScrollPosition(), bandX,
                                        bandY));
        }
        // The bottom slot of a column scrolled in from the right, at the very top of the view
        // where no other box of the document lies: that column's clue is crossed out.
        view.SetZoom(1);
        window.ScrollTo(90, 130);
        const int top = window.Crossword().m_nTopDepth - 1;
        const int column = 18;
        const QPoint slot = window.ItemDocPoint(AREA_TOP, column, top);
        const QPoint point = window.ClientOf(slot + QPoint(5, 5));
        QVERIFY(window.Viewport()->rect().contains(point));
        QVERIFY(point.y() < pinY * view.Zoom()); // within the band
        const ClueEntry& entry = window.Crossword().m_colClues[column][top];
        QVERIFY(entry.Length() != 0 && !(entry.count & CLUE_CROSSED));
        QTest::mouseClick(window.Viewport(), Qt::LeftButton, {}, point);
        QVERIFY(entry.count & CLUE_CROSSED);
        // Shown crossed out where it was clicked.
        QVERIFY(ShowsDocumentScaled(window.Shown(), view.DocumentImage(), view.BackgroundColor(),
                                    view.Zoom(), view.ScrollPosition(), pinX, pinY));

        view.SetPinClues(false);
        QCOMPARE(window.settings.values.value(QStringLiteral("PinClues")), QByteArray(1, 0));
        QVERIFY(ShowsDocumentScaled(window.Shown(), view.DocumentImage(), view.BackgroundColor(),
                                    view.Zoom(), view.ScrollPosition()));
    }

    // The caret's slot always comes wholly into the part of the view that scrolls, past a pinned
    // band, at its zoomed size.
    void CaretMovesScrollItsSlotIntoViewAtEveryZoom() {
        ZoomWindow window;
        CCelvoView& view = window.View();
        window.Doc().OnStartEditing();
        view.setFocus();
        for (const bool pin : {false, true}) {
            view.SetPinClues(pin);
            view.SetZoom(pin ? 1 : 2);
            const int band = pin ? 12 + 10 * window.Crossword().m_nLeftDepth : 0;
            QVERIFY(2 * band <= window.Viewport()->width());
            QTest::keyClick(&view, Qt::Key_Home);
            QTest::keyClick(&view, Qt::Key_End);
            for (int i = 0; i < 70; ++i) {
                const std::optional<QPoint> caret = view.CaretPosition();
                QVERIFY(caret);
                const int left = view.DocumentToClient(*caret).x();
                const int right = view.DocumentToClient(*caret + QPoint(11, 11)).x();
                QCOMPARE(right - left, 11 * view.Zoom());
                QVERIFY(left >= band);
                QVERIFY(right <= window.Viewport()->width());
                if (i == 0) // it came from the left: its right edge on the client's
                    QCOMPARE(right, window.Viewport()->width());
                QTest::keyClick(&view, Qt::Key_Left);
            }
        }
    }

    void StatusBarShowsThePointersCellAndTheStrokeSizeUntilRelease() {
        ZoomWindow window;
        window.View().SetZoom(2);
        const QPoint far = window.ItemDocPoint(AREA_GRID, 6, 11) * 2;
        window.ScrollTo(far.x() - 200, far.y() - 200);
        auto cellPoint = [&](int column, int row) {
            return window.ClientOf(window.ItemDocPoint(AREA_GRID, column, row) + QPoint(5, 5));
        };
        QTest::mouseMove(window.Viewport(), cellPoint(6, 11));
        QCOMPARE(window.StatusText("pointerCell"), QStringLiteral("Строка 12, столбец 7"));
        QCOMPARE(window.StatusText("strokeSize"), QString());
        window.ScrollTo(0, 0);
        QTest::mousePress(window.Viewport(), Qt::LeftButton, {}, cellPoint(1, 1));
        QTest::mouseMove(window.Viewport(), cellPoint(3, 5));
        QCOMPARE(window.StatusText("strokeSize"), QStringLiteral("3 x 5"));
        QTest::mouseRelease(window.Viewport(), Qt::LeftButton, {}, cellPoint(3, 5));
        QCOMPARE(window.StatusText("strokeSize"), QString());
        QCOMPARE(window.StatusText("pointerCell"), QStringLiteral("Строка 6, столбец 4"));
        // A line is as long as its longer side.
        window.app->m_options.drawLines = 1;
        QTest::mousePress(window.Viewport(), Qt::LeftButton, {}, cellPoint(0, 0));
        QTest::mouseMove(window.Viewport(), cellPoint(4, 2));
        QCOMPARE(window.StatusText("strokeSize"), QStringLiteral("5"));
        QTest::mouseRelease(window.Viewport(), Qt::LeftButton, {}, cellPoint(4, 2));
        // Off the grid: no cell.
        QTest::mouseMove(window.Viewport(), window.ClientOf(QPoint(2, 2)));
        QCOMPARE(window.StatusText("pointerCell"), QString());
    }
};

QTEST_MAIN(ViewZoomTest)
#include "view_zoom_test.moc"
