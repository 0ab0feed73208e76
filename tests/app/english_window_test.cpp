#include "app/help_window.h"
#include "crossword_builders.h"
#include "dialogs/settings_dlg.h"
#include "doc/puzzle_file_texts.h"
#include "doc_test_access.h"
#include "messages/window_messages.h"
#include "platform/ui_text.h"
#include "qt_paths.h"
#include "test_window.h"
#include "view/celvo_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>

using namespace celvo;

namespace {

QStringList MenuTitles(const CMainFrame& frame) {
    QStringList titles;
    for (const QAction* action : frame.menuBar()->actions())
        titles << action->text();
    return titles;
}

} // namespace

// The window with the English translation loaded, as LANG=en_US.UTF-8 or View > Language gives.
class EnglishWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(InstallEnglishTexts(*qApp)); }

    void MenusPromptsAndTitlesAreEnglish() {
        TestWindow w;
        QCOMPARE(MenuTitles(w.Frame()), (QStringList{"&File", "&View", "&?"}));
        TempDir dir;
        auto cw = FromPicture({"1.", ".1"}, 2);
        QVERIFY(w.Open(dir, *cw));
        QCOMPARE(MenuTitles(w.Frame()), (QStringList{"&File", "&Edit", "&View", "&?"}));
        QCOMPARE(w.Frame().Action(CommandId::EditUndo)->text(), QStringLiteral("&Undo\tCtrl+Z"));
        QCOMPARE(w.Frame().Action(CommandId::EditClear)->statusTip(),
                 QStringLiteral("Clear the whole grid of the crossword"));
        w.Trigger(CommandId::EditStartEditing);
        QCOMPARE(w.Title(), QStringLiteral("crossword.nmg (Editor) - Celvo"));
        QCOMPARE(w.Frame().statusBar()->findChildren<QLabel*>().front()->text(),
                 QStringLiteral("Ready"));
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
