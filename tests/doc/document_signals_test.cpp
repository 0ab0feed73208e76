// The document's signals, the one way the view and the frame (and undo) learn of its changes:
// which signal each kind of change gives, in which order, and what the view keeps of its caret.

#include "crossword_builders.h"
#include "dialog_answers.h"
#include "model/crossword_layout.h"
#include "model/crossword_painter.h"
#include "test_window.h"
#include "view/celvo_view.h"
#include "view/qimage_pixel_sink.h"

#include <QTest>

#include <string>
#include <vector>

using namespace celvo;

namespace {

// Every signal of the document as a line of text, in the order they come.
struct SignalLog {
    explicit SignalLog(CCelvoDoc& doc) {
        QObject::connect(&doc, &CCelvoDoc::crosswordReplaced, [this] { lines << "replaced"; });
        QObject::connect(&doc, &CCelvoDoc::crosswordResized, [this] { lines << "resized"; });
        QObject::connect(&doc, &CCelvoDoc::cellsChanged, [this](const QRect& r) {
            lines << QStringLiteral("cells %1,%2..%3,%4")
                         .arg(r.left())
                         .arg(r.top())
                         .arg(r.right())
                         .arg(r.bottom());
        });
        QObject::connect(&doc, &CCelvoDoc::cluesChanged, [this](ClueChange change) {
            lines << (change == ClueChange::Recalculated ? "clues recalculated" : "clues");
        });
        QObject::connect(&doc, &CCelvoDoc::paletteChanged, [this] { lines << "palette"; });
        QObject::connect(&doc, &CCelvoDoc::modeChanged,
                         [this](bool edit) { lines << (edit ? "mode editor" : "mode solving"); });
        QObject::connect(&doc, &CCelvoDoc::modifiedChanged,
                         [this](bool on) { lines << (on ? "modified" : "unmodified"); });
    }
    QStringList lines;
};

// By the caret's indices (see ItemAt).
QPoint ItemPoint(CCelvoView& view, const CCrossword& crossword, Area area, int x, int y) {
    const auto pos = CrosswordLayout(crossword).GetItemPos(ItemAt(area, x, y));
    if (!pos)
        qFatal("no item %d %d %d", int(area), x, y);
    return QPoint(pos->x + 5, pos->y + 5) - view.ScrollPosition();
}

} // namespace

class DocumentSignalsTest : public QObject {
    Q_OBJECT

private slots:
    // Open replaces the crossword with one signal; a file whose clues fail the check then
    // switches to the editor, and the view's caret goes to the first column clue.
    void OpenReplacesTheCrosswordThenFaultyCluesSwitchToTheEditor() {
        TempDir dir;
        TestWindow w;
        SignalLog log(w.Doc());
        QVERIFY(w.Open(dir, *FromPicture({"1.", ".1"}, 2, true), "good.nmg"));
        QCOMPARE(log.lines, QStringList{"replaced"});
        QCOMPARE(w.Frame().View()->Caret(), (CaretItem{AREA_GRID, 0, 0}));

        log.lines.clear();
        auto faulty = FromPicture({"1.", ".1"}, 2, true);
        faulty->m_rowClues[0][faulty->m_nLeftDepth - 1].count = 2; // the totals now differ
        w.prompter.AnswerMessage(PromptAnswer::Ok);
        QVERIFY(w.Open(dir, *faulty, "faulty.nmg"));
        QCOMPARE(log.lines, (QStringList{"replaced", "mode editor", "clues", "cells 0,0..1,1"}));
        QCOMPARE(w.Frame().View()->Caret(), (CaretItem{AREA_TOP, 0, 0}));
    }

    // A stroke and a typed digit reach the document through its methods, each with its signal;
    // the view keeps the caret where the user put it.
    void EditsOfTheViewGoThroughTheDocumentWithTheirSignals() {
        TempDir dir;
        TestWindow w;
        QVERIFY(w.Open(dir, *MakeBlank(4, 3, 2, 2)));
        w.Trigger(CommandId::EditStartEditing);
        SignalLog log(w.Doc());
        CCelvoView& view = *w.Frame().View();
        const CCrossword& crossword = *w.Doc().Crossword();

        QTest::mousePress(view.viewport(), Qt::LeftButton, {},
                          ItemPoint(view, crossword, AREA_GRID, 1, 0));
        QTest::mouseMove(view.viewport(), ItemPoint(view, crossword, AREA_GRID, 2, 1));
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {},
                            ItemPoint(view, crossword, AREA_GRID, 2, 1));
        QCOMPARE(log.lines, (QStringList{"modified", "cells 1,0..2,1"}));
        QCOMPARE(crossword.m_cells[1][2], 1);

        log.lines.clear();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                          ItemPoint(view, crossword, AREA_LEFT, 1, 2));
        QTest::keyClick(&view, Qt::Key_3);
        QCOMPARE(log.lines, QStringList{"clues"});
        QCOMPARE(crossword.m_rowClues[2][1].Length(), 3);
        QCOMPARE(view.Caret(), (CaretItem{AREA_LEFT, 1, 2}));
    }

    // A change the view did not make (as undo will make them) reaches the screen: a few cells
    // drawn in place, a larger part painted whole, the picture each time what the painter paints.
    void TheViewShowsChangesMadeElsewhere() {
        TempDir dir;
        TestWindow w;
        QVERIFY(w.Open(dir, *MakeBlank(8, 6, 2, 2)));
        CCelvoView& view = *w.Frame().View();
        view.DocumentImage();
        auto painted = [&] {
            QImage image(view.ScrollSize(), QImage::Format_RGB32);
            image.fill(view.BackgroundColor());
            QImagePixelSink sink(image);
            PaintCrossword(*w.Doc().Crossword(), sink, true);
            return image;
        };
        w.Doc().WriteCells(QRect(1, 2, 2, 1), CELL_CROSS);
        QCOMPARE(view.DocumentImage(), painted());
        w.Doc().WriteCells(QRect(0, 0, 8, 5), 1);
        QCOMPARE(view.DocumentImage(), painted());
        w.Doc().WriteClue(true, 3, 1, ClueEntry{7, 1});
        QCOMPARE(view.DocumentImage(), painted());
    }

    // Change size keeps the crossword's palette and the caret: resized, not replaced.
    void ChangeSizeResizesAndKeepsTheCaret() {
        TempDir dir;
        TestWindow w;
        QVERIFY(w.Open(dir, *MakeBlank(4, 3, 2, 2)));
        w.Trigger(CommandId::EditStartEditing);
        QTest::keyClick(w.Frame().View(), Qt::Key_Right);
        SignalLog log(w.Doc());
        AnswerParams(w.prompter, 6, 3, 2, 2);
        w.Trigger(CommandId::EditChangeSize);
        QCOMPARE(log.lines, (QStringList{"resized", "modified"}));
        QCOMPARE(w.Frame().View()->Caret(), (CaretItem{AREA_TOP, 1, 0}));
        QCOMPARE(w.Doc().Crossword()->m_nCols, 6);
    }
};

QTEST_MAIN(DocumentSignalsTest)
#include "document_signals_test.moc"
