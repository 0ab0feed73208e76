#include "bmp_builders.h"
#include "crossword_builders.h"
#include "dialogs/picture_import_dlg.h"
#include "doc_test_access.h"
#include "messages/notice_texts.h"
#include "messages/window_messages.h"
#include "pdf_reading.h"
#include "picture_bombs.h"
#include "picture_encoders.h"
#include "picture_fixtures.h"
#include "sheet/sheet_layout.h"
#include "test_window.h"
#include "widget_lookup.h"

#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QTest>

using namespace celvo;

namespace {

using Grid = std::vector<std::string>;

const PictureLegend LEGEND{
    {'.', {255, 255, 255}},
    {'r', {200, 30, 30}},
    {'b', {20, 40, 200}},
    {' ', {0, 0, 0, 0}},
};

QSpinBox* Field(QDialog& dialog, const char* name) {
    return dialog.findChild<QSpinBox*>(QString::fromLatin1(name));
}

void Press(QDialog& dialog, const char* text) {
    QAbstractButton* button = FindButton(&dialog, QString::fromUtf8(text));
    QVERIFY(button);
    button->click();
}

void ImportFile(TestWindow& w, const TempDir& dir, const std::vector<std::uint8_t>& bytes,
                const std::string& name = "picture.png") {
    WriteBytes(dir.File(name), bytes);
    w.prompter.AnswerOpenFile(QString::fromStdString(dir.File(name)));
    w.Trigger(CommandId::FileImportImage);
}

} // namespace

class PictureSheetCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // The dialog offers the picture's own size and colours, keeps the aspect and shows the
    // result; OK gives the crossword in solving mode with its clues.
    void APictureBecomesACrosswordThroughTheDialog() {
        TestWindow w;
        TempDir dir;
        QVERIFY(w.Open(dir, *FromPicture({"1.", ".1"}, 2, true)));
        const RgbaPicture art = PictureFromArt({"..rr", //
                                                ".bbr", "...."},
                                               LEGEND);
        std::vector<int> offered;
        QString summary;
        w.prompter.AnswerDialog([&](QDialog& dialog) {
            offered = {Field(dialog, "width")->value(), Field(dialog, "height")->value(),
                       Field(dialog, "colors")->value()};
            Field(dialog, "height")->setValue(6); // the width follows: 12 x 9 to 8 x 6
            offered.push_back(Field(dialog, "width")->value());
            Field(dialog, "width")->setValue(4); // the height follows: to 4 x 3
            offered.push_back(Field(dialog, "height")->value());
            auto& import = dynamic_cast<CPictureImportDlg&>(dialog);
            import.Result();
            summary = dialog.findChild<QLabel*>(QStringLiteral("summary"))->text();
            const QLabel* preview = dialog.findChild<QLabel*>(QStringLiteral("preview"));
            if (preview->pixmap().isNull())
                return int(QDialog::Rejected);
            Press(dialog, "OK");
            return dialog.result();
        });
        ImportFile(w, dir, EncodeRgbaPng(Magnified(art, 3)));
        QCOMPARE(w.prompter.dialogClasses, QStringList{"CPictureImportDlg"});
        QCOMPARE(offered, (std::vector<int>{12, 9, 3, 8, 3}));
        QCOMPARE(summary, QStringLiteral("Кроссворд: 4 × 3 клеток, цветов: 3."));
        QCOMPARE(GridText(EditableCrossword(w.Doc())), (Grid{"..11", ".221", "...."}));
        QVERIFY(!w.Doc().IsEditMode());
        QVERIFY(!w.Doc().IsModified());
        QVERIFY(w.Doc().PathName().IsEmpty());
        QCOMPARE(w.Title(), QStringLiteral("Безымянный - Celvo"));
        QCOMPARE(EditableCrossword(w.Doc()).m_nLeftDepth, 2);
        QCOMPARE(w.prompter.unscripted, 0);
    }

    // A 16-colour BMP is read exactly as File > Import reads it, without the dialog.
    void ASixteenColourBmpSkipsTheDialog() {
        TestWindow w;
        TempDir dir;
        ImportFile(w, dir, FourBitBmp({"4f4", "ff4"}, BmpTestPalette()), "in.bmp");
        QVERIFY(w.prompter.dialogClasses.isEmpty());
        const CCrossword& cw = EditableCrossword(w.Doc());
        QCOMPARE(cw.m_colors[0], BmpTestPalette()[15]);
        QCOMPARE(cw.m_colors[1], BmpTestPalette()[4]);
        QCOMPARE(GridText(cw), (Grid{"1.1", "..1"}));
    }

    // A run of 200 cells is more than a clue holds: the clue check says so and the crossword
    // stays in the editor, as an opened file would.
    void AnOverlongRunLeavesTheImportInTheEditor() {
        TestWindow w;
        TempDir dir;
        w.prompter.AnswerDialog([](QDialog& dialog) {
            Press(dialog, "OK");
            return dialog.result();
        });
        ImportFile(
            w, dir,
            EncodeRgbaPng(PictureFromArt(
                {std::string(200, '.'), std::string(200, 'r'), std::string(200, '.')}, LEGEND)));
        QCOMPARE(int(w.prompter.messages.size()), 1);
        QVERIFY(w.Doc().IsEditMode());
        QCOMPARE(EditableCrossword(w.Doc()).m_nCols, 200);
    }

    // Cancel and refusals change nothing, not even the document's file.
    void CancelOrAFileThatIsNoPictureKeepsTheCrossword() {
        TestWindow w;
        TempDir dir;
        QVERIFY(w.Open(dir, *FromPicture({"1.", ".1"}, 2, true)));
        const CFilePath file = w.Doc().PathName();
        w.prompter.AnswerDialog([](QDialog& dialog) {
            Press(dialog, "Отмена");
            return dialog.result();
        });
        ImportFile(w, dir, EncodeRgbaPng(PictureFromArt({" r", "b "}, LEGEND)));
        ImportFile(w, dir, {'n', 'o', 'p', 'e'});
        w.prompter.AnswerOpenFile(QString());
        w.Trigger(CommandId::FileImportImage);
        QCOMPARE(w.prompter.messageTexts(), QStringList{PICTURE_UNREADABLE_MESSAGE});
        QCOMPARE(w.Doc().PathName(), file);
        QCOMPARE(EditableCrossword(w.Doc()).m_nCols, 2);
        QVERIFY(w.prompter.openFilters.first().startsWith(QStringLiteral("Изображения (")));
        QVERIFY(w.prompter.openFilters.first().contains(QStringLiteral("*.png")));
    }

    // Qt's reader is held to the import's memory budget from the header's size: a PNG past it is
    // refused saying so, a JPEG past it is read scaled down within it and imports.
    void APictureOverTheBudgetIsRefusedUnlessItsReaderCanScaleIt() {
        TestWindow w;
        TempDir dir;
        ImportFile(w, dir, PngOfHeaderSize(5792, 5792, 16, 6));
        QCOMPARE(w.prompter.messageTexts(),
                 QStringList{QStringLiteral("Неподходящий файл!\nИзображение 5792 × 5792 слишком "
                                            "велико: для него нужно 292 МБ памяти, а можно не "
                                            "больше 96 МБ.")});
        QVERIFY(w.Doc().Crossword() == nullptr);

        w.prompter.AnswerDialog([](QDialog& dialog) {
            Press(dialog, "OK");
            return dialog.result();
        });
        const RgbaPicture photo = Magnified(PictureFromArt({"rbr", "b.b", "rbr"}, LEGEND), 1100);
        ImportFile(w, dir, EncodeJpeg(photo, JpegLayout::Color), "in.jpg");
        QCOMPARE(int(w.prompter.messages.size()), 1);
        QVERIFY(!w.Doc().IsEditMode());
        QCOMPARE(EditableCrossword(w.Doc()).m_nCols, 255);
        QCOMPARE(EditableCrossword(w.Doc()).m_nRows, 255);
    }

    void PdfExportAsksForTheSolutionWhenItIsKnown() {
        TestWindow w;
        TempDir dir;
        QVERIFY(!w.Frame().Action(CommandId::FileExportPdf)->isEnabled());
        QVERIFY(w.Open(dir, *FromPicture({".1.", "111", ".1."}, 2, true)));
        w.prompter.AnswerSaveFile(QString::fromStdString(dir.File("with")));
        w.prompter.AnswerMessage(PromptAnswer::Yes);
        w.Trigger(CommandId::FileExportPdf);
        w.prompter.AnswerSaveFile(QString::fromStdString(dir.File("without.pdf")));
        w.prompter.AnswerMessage(PromptAnswer::No);
        w.Trigger(CommandId::FileExportPdf);
        w.prompter.AnswerSaveFile(QString::fromStdString(dir.File("cancelled.pdf")));
        w.prompter.AnswerMessage(PromptAnswer::Cancel);
        w.Trigger(CommandId::FileExportPdf);
        QCOMPARE(w.prompter.messageTexts(), QStringList(3, SHEET_SOLUTION_QUESTION));
        QCOMPARE(w.prompter.saveFilters.first(),
                 QStringLiteral("Файлы PDF (*.pdf);;Все файлы (*)"));
        QCOMPARE(w.prompter.saveSuggestions.first(),
                 QString::fromStdString(dir.File("crossword.pdf")));
        QCOMPARE(dir.Entries(),
                 (std::vector<std::string>{"crossword.nmg", "with.pdf", "without.pdf"}));
        if (PdfPageCount(QString::fromStdString(dir.File("with.pdf"))) < 0)
            QSKIP("pdfinfo (poppler-utils) is not installed");
        QCOMPARE(PdfPageCount(QString::fromStdString(dir.File("with.pdf"))), 2);
        QCOMPARE(PdfPageCount(QString::fromStdString(dir.File("without.pdf"))), 1);
        QVERIFY(!w.Doc().IsModified());
    }

    // A puzzle file's title and author head the sheet.
    void ThePdfSheetIsHeadedByThePuzzlesDetails() {
        TestWindow w;
        TempDir dir;
        const std::string xml = "<puzzle><title>Кот</title><author>Автор</author>"
                                "<solution><image>\n|X.X|\n|XX.|\n</image></solution></puzzle>";
        WriteBytes(dir.File("cat.xml"), std::vector<std::uint8_t>(xml.begin(), xml.end()));
        QVERIFY(w.app->OpenDocumentFile(Path(dir.File("cat.xml"))) != nullptr);
        w.prompter.AnswerSaveFile(QString::fromStdString(dir.File("cat.pdf")));
        w.prompter.AnswerMessage(PromptAnswer::No);
        w.Trigger(CommandId::FileExportPdf);
        const QString text = PdfText(QString::fromStdString(dir.File("cat.pdf")));
        if (text.isNull())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QVERIFY2(text.contains(QStringLiteral("Кот")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Автор")));
    }

    // An .nmg file keeps no title: its file's name heads the sheet instead.
    void AnNmgSheetIsHeadedByItsFileName() {
        TestWindow w;
        TempDir dir;
        QVERIFY(w.Open(dir, *FromPicture({"1.", "11"}, 2, true)));
        w.prompter.AnswerSaveFile(QString::fromStdString(dir.File("sheet.pdf")));
        w.prompter.AnswerMessage(PromptAnswer::No);
        w.Trigger(CommandId::FileExportPdf);
        const QString text = PdfText(QString::fromStdString(dir.File("sheet.pdf")));
        if (text.isNull())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QVERIFY2(text.contains(QStringLiteral("crossword")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral(".nmg")));
    }

    // Two solutions fit: the sheet goes without the question.
    void AnAmbiguousCrosswordPrintsWithoutAskingForTheSolution() {
        TestWindow w;
        TempDir dir;
        QVERIFY(w.Open(dir, *FromPicture({"1.", ".1"}, 2, true)));
        const QString out = QString::fromStdString(dir.File("printed.pdf"));
        w.prompter.AnswerDialog([&](QDialog& dialog) {
            auto& print = dynamic_cast<QPrintDialog&>(dialog);
            print.accept();
            // As if the user had chosen to print to this file: accepting applies the dialog's
            // own choice first.
            print.printer()->setOutputFileName(out);
            return dialog.result();
        });
        QCOMPARE(w.Frame().Action(CommandId::FilePrint)->shortcut(), QKeySequence("Ctrl+P"));
        w.Trigger(CommandId::FilePrint);
        QCOMPARE(w.prompter.dialogClasses, QStringList{"QPrintDialog"});
        QVERIFY(w.prompter.messages.empty());
        if (PdfPageCount(out) < 0)
            QSKIP("pdfinfo (poppler-utils) is not installed");
        QCOMPARE(PdfPageCount(out), 1);
        QVERIFY(PdfText(out).contains(QStringLiteral("1")));
    }
};

QTEST_MAIN(PictureSheetCommandsTest)
#include "picture_sheet_commands_test.moc"
