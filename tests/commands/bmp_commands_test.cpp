#include "app/commands.h"
#include "bmp/bmp_export.h"
#include "bmp_builders.h"
#include "crossword_builders.h"
#include "doc_test_access.h"
#include "menu_entries.h"
#include "platform/default_palette.h"
#include "res/command_table.h"
#include "test_window.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

#include <functional>

using namespace celvo;

namespace {

using Grid = std::vector<std::string>;

const QString BMP_FILTER = QStringLiteral("Точечные рисунки (*.bmp);;Все файлы (*)");

// Imports the picture `bytes`, written to a file in `dir`.
void Import(TestWindow& w, const TempDir& dir, const std::vector<std::uint8_t>& bytes) {
    const std::string path = dir.File("picture.bmp");
    WriteBytes(path, bytes);
    w.prompter.AnswerOpenFile(QString::fromStdString(path));
    w.Trigger(CommandId::FileImport);
}

// Where the window stands before an import: at start, in editor mode or in solving mode.
enum class Start { Fresh, Editor, Solving };

void Prepare(TestWindow& w, const TempDir& dir, Start start) {
    if (start == Start::Fresh)
        return;
    QVERIFY(w.Open(dir, *FromPicture({"1.", ".1"}, 2, true)));
    if (start == Start::Editor)
        w.Trigger(CommandId::EditStartEditing);
}

} // namespace

Q_DECLARE_METATYPE(Start)

class BmpCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // A picture becomes a solved crossword in solving mode, whatever mode came before; the
    // first import installs the full menu and the toolbar.
    void ImportGivesASolvedCrosswordInSolvingMode_data() {
        QTest::addColumn<Start>("start");
        QTest::newRow("at start") << Start::Fresh;
        QTest::newRow("from editor mode") << Start::Editor;
        QTest::newRow("from solving mode") << Start::Solving;
    }
    void ImportGivesASolvedCrosswordInSolvingMode() {
        QFETCH(Start, start);
        TestWindow w;
        TempDir dir;
        Prepare(w, dir, start);
        Import(w, dir, FourBitBmp({"4f4", "ff4"}, BmpTestPalette()));

        const CCrossword& crossword = EditableCrossword(w.Doc());
        QCOMPARE(GridText(crossword), (Grid{"1.1", "..1"}));
        QCOMPARE(crossword.m_nColors, 2);
        QCOMPARE(crossword.m_colors[0], BmpTestPalette()[15]);
        QCOMPARE(crossword.m_colors[1], BmpTestPalette()[4]);
        QCOMPARE(crossword.m_nLeftDepth, 2); // clues calculated
        QCOMPARE(w.prompter.openFilters, QStringList{BMP_FILTER});
        QVERIFY(!w.Doc().IsEditMode());
        QCOMPARE(MenuEntries(w.Frame(), MenuId::Edit),
                 LayoutEntries(MenuId::Edit, BarLayout::Solving));
        QVERIFY(!w.Frame().ColorToolBar()->isHidden());
        QCOMPARE(w.Title(), QStringLiteral("Безымянный - Celvo"));
        QVERIFY(!w.Doc().IsModified());
        QVERIFY(w.Doc().PathName().IsEmpty());
        QCOMPARE(int(w.app->m_curColor), 1);
        QVERIFY(w.prompter.messages.empty());
    }

    // A picture of nothing but background takes the default palette of New and opens in
    // editor mode, so the user can draw.
    void AnAllBackgroundPictureTakesTheDefaultPaletteAndOpensInEditorMode() {
        TestWindow w;
        std::array<COLORREF, MAX_COLORS> colors{};
        colors[0] = MakeRgb(250, 250, 200);
        colors[1] = MakeRgb(10, 20, 30);
        colors[2] = MakeRgb(200, 0, 100);
        w.settings.values[QStringLiteral("DefColors")] = DefaultPalette::ToBytes(3, colors);
        TempDir dir;
        Import(w, dir, FourBitBmp({"fff", "fff"}, BmpTestPalette()));

        const CCrossword& crossword = EditableCrossword(w.Doc());
        QCOMPARE(crossword.m_nColors, 3);
        QCOMPARE(crossword.m_colors, colors);
        QCOMPARE(crossword.m_nLeftDepth, 0);
        QVERIFY(w.Doc().IsEditMode());
        QCOMPARE(MenuEntries(w.Frame(), MenuId::Edit),
                 LayoutEntries(MenuId::Edit, BarLayout::Editor));
        QCOMPARE(w.Title(), QStringLiteral("Безымянный (Редактор) - Celvo"));
    }

    // A file that cannot be read, or a picture that cannot become a crossword, is refused with a
    // message; the crossword, its mode and the title stay as they were.
    void ARefusedFileChangesNothing_data() {
        QTest::addColumn<std::vector<std::uint8_t>>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("8-bit") << EightBitBmp(2, 2) << QStringLiteral("Неверный формат файла!");
        QTest::newRow("24-bit") << TwentyFourBitBmp(2, 2)
                                << QStringLiteral("Неверный формат файла!");
        QTest::newRow("short") << std::vector<std::uint8_t>{'B', 'M'}
                               << QStringLiteral("Неверный формат файла!");
        std::vector<std::uint8_t> compressed = FourBitBmp({"44"}, BmpTestPalette());
        PatchLe32(compressed, 30, 2);
        QTest::newRow("compressed")
            << compressed << QStringLiteral("Неподходящий файл!\nИзображение сжато.");
        const std::int32_t wide = 256;
        BmpHeader header;
        header.width = wide;
        header.height = 1;
        header.sizeImage = 4 * ((wide + 7) / 8);
        header.fileSize = 118 + header.sizeImage;
        QTest::newRow("256 wide") << RawBmp(header, header.sizeImage)
                                  << QStringLiteral("Неподходящий файл!\nШирина и высота "
                                                    "изображения должны быть от 1 до 255 точек.");
    }
    void ARefusedFileChangesNothing() {
        QFETCH(std::vector<std::uint8_t>, bytes);
        QFETCH(QString, message);
        TestWindow w;
        TempDir dir;
        Prepare(w, dir, Start::Solving);
        const CCrossword* before = w.Doc().Crossword();
        const QString title = w.Title();
        Import(w, dir, bytes);

        QCOMPARE(w.prompter.messageTexts(), QStringList{message});
        QCOMPARE(w.Doc().Crossword(), before);
        QCOMPARE(GridText(*before), (Grid{"..", ".."}));
        QVERIFY(!w.Doc().IsEditMode());
        QCOMPARE(w.Title(), title);
    }

    void AMissingFileGivesAMessageAndChangesNothing() {
        TestWindow w;
        TempDir dir;
        Prepare(w, dir, Start::Editor);
        const CCrossword* before = w.Doc().Crossword();
        w.prompter.AnswerOpenFile(QString::fromStdString(dir.File("gone.bmp")));
        w.Trigger(CommandId::FileImport);
        QCOMPARE(w.prompter.messages.size(), std::size_t(1));
        QVERIFY(w.prompter.messages[0].text.contains(QStringLiteral("gone.bmp")));
        QCOMPARE(w.Doc().Crossword(), before);
        QVERIFY(w.Doc().IsEditMode());
    }

    // Cancel at the save prompt stops before the file dialog; a cancelled file dialog leaves the
    // crossword on screen, the document without its file.
    void CancellingKeepsTheCrossword() {
        TestWindow w;
        TempDir dir;
        Prepare(w, dir, Start::Solving);
        w.Doc().MarkModified(true);
        const QString title = w.Title();
        w.prompter.AnswerMessage(PromptAnswer::Cancel);
        w.Trigger(CommandId::FileImport);
        QVERIFY(w.prompter.openFilters.isEmpty());
        QVERIFY(w.Doc().IsModified());
        QVERIFY(!w.Doc().PathName().IsEmpty());

        w.prompter.AnswerMessage(PromptAnswer::No);
        w.prompter.AnswerOpenFile(QString());
        const CCrossword* before = w.Doc().Crossword();
        w.Trigger(CommandId::FileImport);
        QCOMPARE(w.Doc().Crossword(), before);
        QCOMPARE(w.Title(), title);
        QVERIFY(w.Doc().PathName().IsEmpty());
        QCOMPARE(w.prompter.unscripted, 0);
    }

    // Export writes exactly the codec's picture of the grid, adds the extension, and leaves the
    // document as it was.
    void ExportWritesTheGridAndLeavesTheDocumentAlone() {
        TestWindow w;
        TempDir dir;
        QVERIFY(w.Open(dir, *FromPicture({"1.2", "21."}, 3, false)));
        w.Doc().MarkModified(true);
        const QString title = w.Title();
        w.prompter.AnswerSaveFile(QString::fromStdString(dir.File("grid")));
        w.Trigger(CommandId::FileExport);

        QCOMPARE(w.prompter.saveFilters, QStringList{BMP_FILTER});
        QCOMPARE(ReadBytes(dir.File("grid.bmp")), EncodeBmp(EditableCrossword(w.Doc())));
        QCOMPARE(w.Title(), title);
        QVERIFY(w.Doc().IsModified());
        QVERIFY(w.prompter.messages.empty());
    }

    void AnExportThatCannotBeWrittenSaysSo() {
        TestWindow w;
        TempDir dir;
        QVERIFY(w.Open(dir, *FromPicture({"1."}, 2, false)));
        w.prompter.AnswerSaveFile(QString::fromStdString(dir.File("no/such/folder/grid.bmp")));
        w.Trigger(CommandId::FileExport);
        QCOMPARE(w.prompter.messages.size(), std::size_t(1));
        QVERIFY(!w.Doc().IsModified());
    }

    // What export writes, import reads back: the same cells and colours.
    void ExportThenImportGivesTheSameGrid() {
        TestWindow w;
        TempDir dir;
        QVERIFY(w.Open(dir, *FromPicture({"1.2", "21."}, 3, false)));
        const std::vector<COLORREF> colors(w.Doc().Crossword()->m_colors.begin(),
                                           w.Doc().Crossword()->m_colors.begin() + 3);
        w.prompter.AnswerSaveFile(QString::fromStdString(dir.File("grid.bmp")));
        w.Trigger(CommandId::FileExport);
        w.prompter.AnswerOpenFile(QString::fromStdString(dir.File("grid.bmp")));
        w.Trigger(CommandId::FileImport);
        const CCrossword& back = EditableCrossword(w.Doc());
        QCOMPARE(GridText(back), (Grid{"1.2", "21."}));
        QCOMPARE(std::vector<COLORREF>(back.m_colors.begin(), back.m_colors.begin() + 3), colors);
    }
};

QTEST_MAIN(BmpCommandsTest)
#include "bmp_commands_test.moc"
