#include "app/help_window.h"
#include "crossword_builders.h"
#include "dialogs/about_dlg.h"
#include "dialogs/check_result_dlg.h"
#include "dialogs/crossword_params_dlg.h"
#include "dialogs/fix_list_dlg.h"
#include "dialogs/palette_dlg.h"
#include "dialogs/picture_import_dlg.h"
#include "dialogs/puzzle_pick_dlg.h"
#include "dialogs/search_progress_dlg.h"
#include "dialogs/settings_dlg.h"
#include "dialogs/solution_dlg.h"
#include "doc/puzzle_file_texts.h"
#include "doc_test_access.h"
#include "messages/window_messages.h"
#include "platform/ui_text.h"
#include "qt_paths.h"
#include "test_window.h"
#include "view/celvo_view.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include <memory>

using namespace celvo;

namespace {

QStringList MenuTitles(const CMainFrame& frame) {
    QStringList titles;
    for (const QAction* action : frame.menuBar()->actions())
        titles << action->text();
    return titles;
}

bool HasCyrillic(const QString& text) {
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return text.contains(cyrillic);
}

// Every text `window` and its widgets show or tell (titles, labels, buttons, items, tooltips)
// that has a Russian letter in it.
QStringList RussianTexts(const QWidget& window) {
    QStringList texts;
    auto add = [&](const QString& text) {
        if (HasCyrillic(text))
            texts << text;
    };
    QList<const QWidget*> widgets{&window};
    for (const QWidget* child : window.findChildren<QWidget*>())
        widgets << child;
    for (const QWidget* widget : widgets) {
        add(widget->windowTitle());
        add(widget->toolTip());
        add(widget->statusTip());
        for (const QAction* action : widget->actions())
            add(action->text());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            add(label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            add(button->text());
        if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            add(group->title());
        if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
            add(line->text());
            add(line->placeholderText());
        }
        if (const auto* spin = qobject_cast<const QSpinBox*>(widget)) {
            add(spin->prefix());
            add(spin->suffix());
            add(spin->specialValueText());
        }
        if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i)
                add(combo->itemText(i));
        if (const auto* list = qobject_cast<const QListWidget*>(widget))
            for (int i = 0; i < list->count(); ++i) {
                add(list->item(i)->text());
                add(list->item(i)->toolTip());
            }
        if (const auto* tabs = qobject_cast<const QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs->tabText(i));
    }
    return texts;
}

// A picture of `colors` colours, one a pixel, the first pixel transparent when asked.
RgbaPicture ColourfulPicture(int colors, bool transparentCorner) {
    RgbaPicture picture;
    picture.width = colors;
    picture.height = 2;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.samples.insert(picture.samples.end(),
                                   {std::uint8_t(x * 9), std::uint8_t(255 - x * 7),
                                    std::uint8_t(x * 3), std::uint8_t(255)});
    if (transparentCorner)
        picture.samples[3] = 0;
    return picture;
}

} // namespace

// The window with the English translation loaded, as LANG=en_US.UTF-8 or View > Language gives.
class EnglishWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(InstallEnglishTexts(*qApp)); }

    void MenusPromptsAndTitlesAreEnglish() {
        TestWindow w;
        QCOMPARE(MenuTitles(w.Frame()), (QStringList{"F&ile", "&View", "&?"}));
        TempDir dir;
        auto cw = FromPicture({"1.", ".1"}, 2);
        QVERIFY(w.Open(dir, *cw));
        QCOMPARE(MenuTitles(w.Frame()), (QStringList{"F&ile", "Edi&t", "&View", "&?"}));
        QCOMPARE(w.Frame().Action(CommandId::EditUndo)->text(), QStringLiteral("&Undo\tCtrl+Z"));
        QCOMPARE(w.Frame().Action(CommandId::EditClear)->statusTip(),
                 QStringLiteral("Clear the whole grid of the crossword"));
        w.Trigger(CommandId::EditStartEditing);
        QCOMPARE(w.Title(), QStringLiteral("crossword.nmg (Editor) - Celvo"));
        QCOMPARE(w.Frame().statusBar()->findChildren<QLabel*>().front()->text(),
                 QStringLiteral("Ready"));
    }

    // Alt+0 to Alt+F pick the drawing colours; a menu title taking one of those letters would make
    // both keys dead (an ambiguous shortcut), so the English titles take other letters.
    void MenuTitlesTakeNoKeyOfACommand() {
        TestWindow w;
        TempDir dir;
        auto cw = FromPicture({"1.", ".1"}, 2);
        QVERIFY(w.Open(dir, *cw));
        QList<QKeySequence> shortcuts;
        for (const QAction* action : w.Frame().findChildren<QAction*>())
            shortcuts += action->shortcuts();
        QVERIFY(shortcuts.contains(QKeySequence(QStringLiteral("Alt+F"))));
        for (const QAction* title : w.Frame().menuBar()->actions()) {
            const QKeySequence key = QKeySequence::mnemonic(title->text());
            QVERIFY2(!key.isEmpty() && !shortcuts.contains(key), qPrintable(title->text()));
        }
    }

    // Each dialog of the window, made as the window makes it, shows no Russian word, nor do the
    // picture import's file filter and the help window.
    void NoDialogShowsARussianText() {
        TestWindow w;
        TempDir dir;
        auto cw = FromPicture({"1.", ".1"}, 2);
        QVERIFY(w.Open(dir, *cw));
        PuzzleEntry first, second;
        first.info.title = "Cat";
        first.width = first.height = 5;
        first.colors = 2;
        second = first;
        second.info.title = "Dog";
        std::vector<std::pair<const char*, std::unique_ptr<QWidget>>> dialogs;
        dialogs.emplace_back("about", std::make_unique<CAboutBox>(w.prompter));
        dialogs.emplace_back("check result",
                             std::make_unique<CCheckResultDlg>(QStringLiteral("Two solutions."),
                                                               true, true, nullptr));
        dialogs.emplace_back("new", std::make_unique<CCrosswordParamsDlg>(*w.app));
        dialogs.emplace_back("size",
                             std::make_unique<CCrosswordParamsDlg>(*w.app, *w.Doc().Crossword()));
        dialogs.emplace_back("fixes", std::make_unique<CFixListDlg>(
                                          QStringLiteral("Fixes."),
                                          std::vector<FixChange>{{0, 1, 1}, {1, 0, 0}}, nullptr));
        dialogs.emplace_back("palette", std::make_unique<CPaletteDlg>(*w.app));
        dialogs.emplace_back("picture, transparent",
                             std::make_unique<CPictureImportDlg>(ColourfulPicture(3, true)));
        dialogs.emplace_back("picture, many colours",
                             std::make_unique<CPictureImportDlg>(ColourfulPicture(20, false)));
        dialogs.emplace_back("puzzle pick", std::make_unique<CPuzzlePickDlg>(
                                                QStringLiteral("set.xml"),
                                                std::vector<PuzzleEntry>{first, second}, nullptr));
        dialogs.emplace_back("progress", std::make_unique<CSearchProgressDlg>());
        dialogs.emplace_back("settings",
                             std::make_unique<CSettingsDlg>(w.app->m_options, w.settings));
        dialogs.emplace_back("solution", std::make_unique<CSolutionDlg>());
        for (const auto& [name, dialog] : dialogs) {
            const QStringList russian = RussianTexts(*dialog);
            QVERIFY2(russian.isEmpty(), qPrintable(QString::fromLatin1(name) +
                                                   QStringLiteral(": ") + russian.join(u'|')));
        }

        w.prompter.AnswerOpenFile(QString());
        w.Trigger(CommandId::FileImportImage);
        QVERIFY(!w.prompter.openFilters.isEmpty());
        QVERIFY2(!HasCyrillic(w.prompter.openFilters.last()),
                 qPrintable(w.prompter.openFilters.last()));

        w.Trigger(CommandId::Help);
        const CHelpWindow* help = w.Frame().findChild<CHelpWindow*>();
        QVERIFY(help);
        QVERIFY2(RussianTexts(*help).isEmpty(), qPrintable(RussianTexts(*help).join(u'|')));
    }

    void DialogsAndMessagesShowTheirEnglishTexts() {
        TestWindow w;
        QString title;
        QStringList russian;
        w.prompter.AnswerDialog([&](QDialog& dialog) {
            title = dialog.windowTitle();
            // Every text the dialog shows.
            for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
                if (button->text().contains(QRegularExpression(QStringLiteral("[а-яА-ЯёЁ]"))))
                    russian << button->text();
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                if (label->text().contains(QRegularExpression(QStringLiteral("[а-яА-ЯёЁ]"))))
                    russian << label->text();
            for (const QGroupBox* group : dialog.findChildren<QGroupBox*>())
                if (group->title().contains(QRegularExpression(QStringLiteral("[а-яА-ЯёЁ]"))))
                    russian << group->title();
            dialog.reject();
            return dialog.result();
        });
        w.Trigger(CommandId::ViewSettings);
        QVERIFY2(russian.isEmpty(), qPrintable(russian.join(u'|')));
        QCOMPARE(title, QStringLiteral("Settings"));
        // A message composed with a value: its pattern translated, then the value put in.
        QCOMPARE(SaveChangesQuestion(QStringLiteral("a.nmg")),
                 QStringLiteral("The crossword “a.nmg” has changed. Save the changes?"));
        QCOMPARE(NumberRangeMessage(1, 255), QStringLiteral("Enter a whole number from 1 to 255."));
        // The file dialogs' filters, the other formats' names too.
        const QString filters = OpenFileFilter();
        QVERIFY2(filters.startsWith(QStringLiteral("Crossword files (*.nmg);;")),
                 qPrintable(filters));
        QVERIFY(filters.contains(QStringLiteral("webpbn XML puzzles")));
        QVERIFY(filters.contains(QStringLiteral("All supported (")));
        QVERIFY(!filters.contains(QRegularExpression(QStringLiteral("[а-яА-ЯёЁ]"))));
    }

    // The exchange formats speak the window's language: a reader's fault, the question of
    // keeping a foreign format with what it leaves out, and what a save wrote without.
    void ExchangeFormatTextsAreEnglish() {
        TestWindow w;
        TempDir dir;
        const std::string bad = dir.File("bad.g");
        const std::string text = ": rows\nx1\n: columns\n1\n";
        WriteBytes(bad, std::vector<std::uint8_t>(text.begin(), text.end()));
        QVERIFY(!w.app->OpenDocumentFile(Path(bad)));
        QCOMPARE(w.prompter.messageTexts(),
                 QStringList{"File “bad.g”, line 2: “x1” is no run's number"});

        const std::string path = dir.File("steps.non");
        const std::string steps = "title \"Steps\"\nwidth 3\nheight 3\nrows\n1\n2\n3\n"
                                  "columns\n3\n2\n1\n";
        WriteBytes(path, std::vector<std::uint8_t>(steps.begin(), steps.end()));
        QVERIFY(w.app->OpenDocumentFile(Path(path)));
        EditableCrossword(w.Doc()).m_cells[2][0] = 1;
        w.Doc().MarkModified(true);
        w.prompter.AnswerMessage(PromptAnswer::Yes);
        w.Trigger(CommandId::FileSave);
        QCOMPARE(w.prompter.messageTexts().size(), 2);
        QCOMPARE(w.prompter.messageTexts().back(),
                 QStringLiteral("The file “steps.non” is in the format “.non puzzles”.\nThis "
                                "format does not keep: the filled and crossed cells of the "
                                "solution.\n\nSave in the format “.non puzzles”?\n“No” saves "
                                "it as a Celvo crossword (.nmg) (without: title, author and "
                                "copyright)."));
        QCOMPARE(w.Frame().statusBar()->currentMessage(),
                 QStringLiteral("The file “steps.non” was written without what its format does "
                                "not keep: the filled and crossed cells of the solution."));
    }

    // F1 opens the help window on the English page, found beside the Russian one.
    void HelpOpensTheEnglishPage() {
        TestWindow w;
        w.Trigger(CommandId::Help);
        const CHelpWindow* help = w.Frame().findChild<CHelpWindow*>();
        QVERIFY(help);
        QCOMPARE(QFileInfo(help->Browser()->source().toLocalFile()).fileName(),
                 QStringLiteral("celvo_en.html"));
        QCOMPARE(help->windowTitle(), QStringLiteral("Celvo Help"));
        QVERIFY(w.prompter.openedUrls.isEmpty());
    }

    // View > Language stores the choice, checks its item and says the window changes at the
    // next start; the language shown now stays.
    void LanguageItemsStoreTheChoiceForTheNextStart() {
        TestWindow w;
        QVERIFY(w.Frame().Action(CommandId::ViewLanguage)->menu());
        QVERIFY(w.Frame().Action(CommandId::LanguageSystem)->isChecked());
        w.Trigger(CommandId::LanguageEnglish);
        QCOMPARE(w.settings.values.value(QStringLiteral("Language")), QByteArray(1, 2));
        QVERIFY(w.Frame().Action(CommandId::LanguageEnglish)->isChecked());
        QVERIFY(!w.Frame().Action(CommandId::LanguageSystem)->isChecked());
        QCOMPARE(w.prompter.messages.size(), std::size_t(1));
        // Back to Russian, the language the window shows: nothing to say.
        w.Trigger(CommandId::LanguageRussian);
        QCOMPARE(w.settings.values.value(QStringLiteral("Language")), QByteArray(1, 1));
        QCOMPARE(w.prompter.messages.size(), std::size_t(1));
    }
};

QTEST_MAIN(EnglishWindowTest)
#include "english_window_test.moc"
