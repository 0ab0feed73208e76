// The window with the puzzle formats of other programs: File > Open, the question of Save on a
// foreign file, and Save As by filter, all under the scripted file dialog.

#include "crossword_builders.h"
#include "dialogs/puzzle_pick_dlg.h"
#include "doc_test_access.h"
#include "formats/puzzle_formats.h"
#include "messages/format_texts.h"
#include "res/command_table.h"
#include "test_window.h"

#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

using namespace celvo;

namespace {

const QString NMG_FILTER = QStringLiteral("Файлы кроссвордов (*.nmg)");
const QString NON_FILTER = QStringLiteral("Головоломки .non (*.non)");
const QString XML_FILTER = QStringLiteral("Головоломки webpbn XML (*.xml *.pbn)");

void WriteText(const std::string& path, const std::string& text) {
    WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// A goal whose clues have one solution, in a set of two puzzles.
const char* const GOAL_XML = "<puzzleset><puzzle><title>Лесенка</title><author>А. Б.</author>"
                             "<solution><image>\n|X..|\n|XX.|\n|XXX|\n</image></solution>"
                             "</puzzle><puzzle/></puzzleset>";
const char* const CLUES_NON = "title \"Ступени\"\nwidth 3\nheight 3\nrows\n1\n2\n3\n"
                              "columns\n3\n2\n1\n";

Puzzle Read(const std::string& path, const IPuzzleFormat* format = nullptr) {
    Puzzle puzzle;
    const PuzzleLoadOutcome outcome = LoadPuzzleFile(path, format, puzzle);
    if (outcome.status != LoadStatus::Ok)
        qWarning("%s", FormatNoticeText(outcome.fault).c_str());
    return puzzle;
}

// Opens `path` with File > Open.
void OpenWithDialog(TestWindow& w, const std::string& path) {
    w.prompter.AnswerOpenFile(QString::fromStdString(path));
    w.Trigger(CommandId::FileOpen);
}

} // namespace

class ExchangeFormatsTest : public QObject {
    Q_OBJECT

private slots:
    void ASetOfSeveralPuzzlesOpensThePuzzlePickedFromItsList() {
        TestWindow w;
        TempDir dir;
        const std::string path = dir.File("set.xml");
        WriteText(path, "<puzzleset><puzzle><title>Wide</title><solution><image>|XX.|</image>"
                        "</solution></puzzle><puzzle type='triddler'/><puzzle><title>Tall</title>"
                        "<color name='white' char=' '>fff</color><color name='red' char='r'>f00"
                        "</color><solution><image>\n|r|\n| |\n</image></solution></puzzle>"
                        "</puzzleset>");
        QStringList offered;
        w.prompter.AnswerDialog([&offered](QDialog& dialog) {
            auto& pick = dynamic_cast<CPuzzlePickDlg&>(dialog);
            for (int i = 0; i < pick.List()->count(); ++i)
                offered << pick.List()->item(i)->text();
            pick.List()->setCurrentRow(2);
            pick.OpenButton()->click();
            return pick.result();
        });
        OpenWithDialog(w, path);
        QCOMPARE(offered, (QStringList{"1. Wide — 3 × 1, 2 цвета",
                                       "2. (без названия) — не открывается: это триддлер "
                                       "(шестиугольная головоломка), а не головоломка-сетка: "
                                       "Celvo открывает только сетки",
                                       "3. Tall — 1 × 2, 2 цвета"}));
        QCOMPARE(w.Title(), QStringLiteral("set.xml (Редактор) - Celvo"));
        QCOMPARE(GridText(*w.Doc().Crossword()), (std::vector<std::string>{"1", "."}));
        QCOMPARE(w.Doc().Info().title, std::string("Tall"));

        // Cancelled, the list opens nothing.
        TestWindow other;
        QVERIFY(other.Open(dir, *FourByThreeCrossword()));
        const CCrossword* before = other.Doc().Crossword();
        other.prompter.AnswerDialog([](QDialog&) { return int(QDialog::Rejected); });
        OpenWithDialog(other, path);
        QCOMPARE(other.Doc().Crossword(), before);
        QCOMPARE(other.Title(), QStringLiteral("crossword.nmg - Celvo"));
    }

    void AGoalPictureOpensInTheEditorUnderTheFilesName() {
        TestWindow w;
        TempDir dir;
        const std::string path = dir.File("steps.xml");
        WriteText(path, GOAL_XML);
        OpenWithDialog(w, path);
        QCOMPARE(w.prompter.openFilters.size(), 1);
        QVERIFY(w.prompter.openFilters[0].startsWith(NMG_FILTER + ";;" + XML_FILTER));
        QCOMPARE(w.Title(), QStringLiteral("steps.xml (Редактор) - Celvo"));
        QVERIFY(w.Doc().IsEditMode());
        QCOMPARE(GridText(*w.Doc().Crossword()), (std::vector<std::string>{"1..", "11.", "111"}));
        QCOMPARE(w.Doc().Info().title, std::string("Лесенка"));
        QCOMPARE(w.Doc().Info().author, std::string("А. Б."));
        QCOMPARE(w.Doc().Info().kept.names, std::vector<std::string>{"<puzzle> × 1"});
        QCOMPARE(&w.Doc().Format(), &WebpbnXmlFormat());
        QCOMPARE(w.Frame().statusBar()->currentMessage(),
                 QStringLiteral("В файле 2 головоломки; открыта первая."));
        QCOMPARE(w.settings.RecentFiles(), Paths({path}));
        QVERIFY(w.prompter.messages.empty());
    }

    void CluesWithoutAGoalOpenForSolvingOnABlankGrid() {
        TestWindow w;
        TempDir dir;
        const std::string path = dir.File("steps.non");
        WriteText(path, CLUES_NON);
        OpenWithDialog(w, path);
        QCOMPARE(w.Title(), QStringLiteral("steps.non - Celvo"));
        QVERIFY(!w.Doc().IsEditMode());
        QCOMPARE(w.Doc().Crossword()->m_bBlank, 1);
        QCOMPARE(w.Doc().Info().title, std::string("Ступени"));
    }

    void AFaultyFileIsRefusedWithWhereAndWhatAndChangesNothing() {
        TestWindow w;
        TempDir dir;
        QVERIFY(w.Open(dir, *FourByThreeCrossword()));
        const CCrossword* before = w.Doc().Crossword();
        const std::string path = dir.File("bad.g");
        WriteText(path, ": rows\nx1\n: columns\n1\n");
        OpenWithDialog(w, path);
        QCOMPARE(w.prompter.messageTexts(),
                 QStringList{"Файл «bad.g», строка 2: «x1» не число блока"});
        QCOMPARE(w.Doc().Crossword(), before);
        QCOMPARE(w.Title(), QStringLiteral("crossword.nmg - Celvo"));
    }

    // Save on a foreign file: Yes keeps the format after naming what it leaves out, and is not
    // asked again until that changes.
    void SaveKeepsTheFormatWhenTheUserAgrees() {
        TestWindow w;
        TempDir dir;
        const std::string path = dir.File("steps.non");
        WriteText(path, CLUES_NON);
        QVERIFY(w.app->OpenDocumentFile(Path(path)));
        EditableCrossword(w.Doc()).m_cells[2][0] = 1;
        w.Doc().MarkModified(true);

        w.prompter.AnswerMessage(PromptAnswer::Yes);
        w.Trigger(CommandId::FileSave);
        QCOMPARE(w.prompter.messageTexts(),
                 QStringList{"Файл «steps.non» в формате «Головоломки .non».\nВ этом формате не "
                             "сохранятся: закрашенные и зачёркнутые клетки решения.\n\n"
                             "Сохранить в формате «Головоломки .non»?\n«Нет» — сохранить как "
                             "кроссворд Celvo (.nmg) (без: название, автор и авторские права)."});
        QVERIFY(!w.Doc().IsModified());
        QCOMPARE(w.Frame().statusBar()->currentMessage(),
                 QStringLiteral("Файл «steps.non» записан без того, чего формат не хранит: "
                                "закрашенные и зачёркнутые клетки решения."));
        Puzzle saved = Read(path);
        QVERIFY(saved.crossword);
        QCOMPARE(saved.info.title, std::string("Ступени"));
        QCOMPARE(saved.crossword->m_rowClues, w.Doc().Crossword()->m_rowClues);
        QCOMPARE(dir.Entries(), std::vector<std::string>{"steps.non"});

        // The same loss again: no question.
        w.Doc().MarkModified(true);
        w.Trigger(CommandId::FileSave);
        QCOMPARE(w.prompter.messages.size(), std::size_t(1));
        QVERIFY(!w.Doc().IsModified());
        // A new loss: asked again; Cancel saves nothing.
        EditableCrossword(w.Doc()).m_rowClues[0][0].count |= CLUE_CROSSED;
        w.Doc().MarkModified(true);
        w.prompter.AnswerMessage(PromptAnswer::Cancel);
        w.Trigger(CommandId::FileSave);
        QCOMPARE(w.prompter.messages.size(), std::size_t(2));
        QVERIFY(w.prompter.messages[1].text.contains("зачёркнутые числа"));
        QVERIFY(w.Doc().IsModified());
        QCOMPARE(w.prompter.unscripted, 0);
    }

    // No saves as .nmg: the dialog suggests the name with .nmg and comes up on the .nmg filter.
    void SaveOffersTheNmgFileInstead() {
        TestWindow w;
        TempDir dir;
        const std::string path = dir.File("steps.xml");
        WriteText(path, GOAL_XML);
        QVERIFY(w.app->OpenDocumentFile(Path(path)));
        w.Doc().MarkModified(true);
        w.prompter.AnswerMessage(PromptAnswer::No);
        w.prompter.AnswerSaveFile(QString::fromStdString(dir.File("steps.nmg")));
        w.Trigger(CommandId::FileSave);
        QCOMPARE(w.prompter.messages.size(), std::size_t(1));
        QCOMPARE(
            w.prompter.messages[0].text,
            QStringLiteral("Файл «steps.xml» в формате «Головоломки webpbn XML».\nВ этом "
                           "формате кроссворд сохранится целиком.\n\nСохранить в формате "
                           "«Головоломки webpbn XML»?\n«Нет» — сохранить как кроссворд "
                           "Celvo (.nmg) (без: название, автор и авторские права, части файла, "
                           "которыми Celvo не пользуется (<puzzle> × 1))."));
        QCOMPARE(w.prompter.saveSuggestions,
                 QStringList{QString::fromStdString(dir.File("steps.nmg"))});
        QCOMPARE(w.prompter.saveSelectedFilters, QStringList{NMG_FILTER});
        QCOMPARE(w.Title(), QStringLiteral("steps.nmg (Редактор) - Celvo"));
        QCOMPARE(&w.Doc().Format(), &NmgFormat());
        CCrossword nmg(dir.File("steps.nmg"));
        QCOMPARE(nmg.m_bInvalid, std::uint8_t(0));
        QCOMPARE(GridText(nmg), (std::vector<std::string>{"1..", "11.", "111"}));
        // The .nmg file is the document's now: Save asks nothing.
        w.Doc().MarkModified(true);
        w.Trigger(CommandId::FileSave);
        QCOMPARE(w.prompter.messages.size(), std::size_t(1));
        QVERIFY(!w.Doc().IsModified());
    }

    void AFormatThatCannotHoldTheCrosswordOffersTheNmgFile() {
        TestWindow w;
        TempDir dir;
        const std::string path = dir.File("plain.nin");
        WriteText(path, "1 1\n1\n1\n");
        QVERIFY(w.app->OpenDocumentFile(Path(path)));
        w.Doc().MarkModified(true);
        w.prompter.AnswerMessage(PromptAnswer::Yes);
        w.prompter.AnswerSaveFile(QString::fromStdString(dir.File("plain.nmg")));
        w.Trigger(CommandId::FileSave);
        QCOMPARE(w.prompter.messageTexts(),
                 QStringList{"Кроссворд нельзя сохранить в формате файла «plain.nin»: Celvo только "
                             "читает формат .nin, записать в нём нельзя.\n\nСохранить его как "
                             "кроссворд Celvo (.nmg)?"});
        QCOMPARE(w.Title(), QStringLiteral("plain.nmg - Celvo"));
        QCOMPARE(dir.Entries(), (std::vector<std::string>{"plain.nin", "plain.nmg"}));

        // Save As on a file of a format Celvo only reads suggests the .nmg file.
        QVERIFY(w.app->OpenDocumentFile(Path(path)));
        w.Trigger(CommandId::FileSaveAs);
        QCOMPARE(w.prompter.saveSuggestions.last(), QString::fromStdString(dir.File("plain.nmg")));
        QCOMPARE(w.prompter.saveSelectedFilters.last(), NMG_FILTER);
        QCOMPARE(w.prompter.unscripted, 1); // the dialog above, left unanswered: cancelled
    }

    // Save As: the filter names the format of a name without extension; an extension that names
    // a format wins over the filter.
    void SaveAsWritesTheFormatOfTheFilterOrTheName() {
        TestWindow w;
        TempDir dir;
        auto cw = FromPicture({"1.2", "22."}, 3);
        QVERIFY(w.Open(dir, *cw));
        w.Trigger(CommandId::EditStartEditing);

        w.prompter.AnswerSaveFile(QString::fromStdString(dir.File("picture")), NON_FILTER);
        w.Trigger(CommandId::FileSaveAs);
        QCOMPARE(w.prompter.saveSelectedFilters, QStringList{NMG_FILTER});
        QCOMPARE(w.prompter.saveFilters,
                 QStringList{NMG_FILTER + ";;" + XML_FILTER + ";;" + NON_FILTER +
                             ";;Головоломки Olšák .g (*.g);;Все файлы (*)"});
        QCOMPARE(w.Title(), QStringLiteral("picture.non (Редактор) - Celvo"));
        Puzzle non = Read(dir.File("picture.non"));
        QVERIFY(non.crossword);
        QVERIFY(non.cellsArePicture);
        QCOMPARE(GridText(*non.crossword), (std::vector<std::string>{"1.2", "22."}));

        w.prompter.AnswerSaveFile(QString::fromStdString(dir.File("again.xml")), NMG_FILTER);
        w.Trigger(CommandId::FileSaveAs);
        QCOMPARE(w.prompter.saveSelectedFilters.last(), NON_FILTER);
        QCOMPARE(&w.Doc().Format(), &WebpbnXmlFormat());
        QVERIFY(Read(dir.File("again.xml"), &WebpbnXmlFormat()).crossword);
        QCOMPARE(w.prompter.unscripted, 0);
    }

    // Save As into a format that drops the picture asks first, naming what it drops.
    void SaveAsIntoAFormatWithoutThePictureAsksFirst() {
        TestWindow w;
        TempDir dir;
        const std::string path = dir.File("steps.xml");
        WriteText(path, GOAL_XML);
        QVERIFY(w.app->OpenDocumentFile(Path(path)));
        const QString question =
            QStringLiteral("Файл «steps.g» будет в формате «Головоломки Olšák .g».\nВ этом "
                           "формате не сохранятся: название, автор и авторские права, части "
                           "файла, которыми Celvo не пользуется (<puzzle> × 1), рисунок-ответ."
                           "\n\nСохранить его так?");
        w.prompter.AnswerSaveFile(QString::fromStdString(dir.File("steps.g")));
        w.prompter.AnswerMessage(PromptAnswer::No);
        w.Trigger(CommandId::FileSaveAs);
        QCOMPARE(w.prompter.messageTexts(), QStringList{question});
        QCOMPARE(dir.Entries(), std::vector<std::string>{"steps.xml"});
        QCOMPARE(w.Title(), QStringLiteral("steps.xml (Редактор) - Celvo"));

        w.prompter.AnswerSaveFile(QString::fromStdString(dir.File("steps.g")));
        w.prompter.AnswerMessage(PromptAnswer::Yes);
        w.Trigger(CommandId::FileSaveAs);
        QCOMPARE(dir.Entries(), (std::vector<std::string>{"steps.g", "steps.xml"}));
        QCOMPARE(w.Title(), QStringLiteral("steps.g (Редактор) - Celvo"));
        QCOMPARE(w.prompter.unscripted, 0);
    }

    void ARefusedSaveAsSaysWhyAndWritesNothing() {
        TestWindow w;
        TempDir dir;
        auto cw = FourByThreeCrossword();
        cw->m_colors[0] = MakeRgb(200, 220, 255);
        QVERIFY(w.Open(dir, *cw));
        w.Doc().MarkModified(true);
        w.prompter.AnswerSaveFile(QString::fromStdString(dir.File("blue.non")));
        w.Trigger(CommandId::FileSaveAs);
        QCOMPARE(w.prompter.messageTexts(),
                 QStringList{"Файл «blue.non» не записан: формат .non не хранит цвет фона, а фон "
                             "кроссворда не белый"});
        QVERIFY(w.Doc().IsModified());
        QCOMPARE(w.Title(), QStringLiteral("crossword.nmg * - Celvo"));
        QCOMPARE(dir.Entries(), std::vector<std::string>{"crossword.nmg"});
    }
};

QTEST_MAIN(ExchangeFormatsTest)
#include "exchange_formats_test.moc"
