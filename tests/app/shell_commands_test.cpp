#include "app/help_window.h"
#include "dialogs/about_dlg.h"
#include "res/command_table.h"
#include "test_window.h"
#include "widget_lookup.h"

#include <QKeySequence>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

using namespace celvo;

class ShellCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // Help > "О программе..." shows the About box over the window, with the program's texts.
    void AboutShowsTheAboutBox() {
        TestWindow w;
        bool texts = false;
        w.prompter.AnswerDialog([&](QDialog& dialog) {
            texts = dynamic_cast<CAboutBox*>(&dialog) && dialog.parentWidget() == &w.Frame() &&
                    HasLabel(&dialog, QStringLiteral("Программа: Celvo")) &&
                    HasLabel(&dialog, QStringLiteral("Версия 2.0"));
            return int(QDialog::Accepted);
        });
        w.Trigger(CommandId::AppAbout);
        QVERIFY(texts);
        QCOMPARE(w.prompter.unscripted, 0);
    }

    // F1 opens the program's own help window on its HTML page, asking no browser.
    void F1OpensTheHelpWindow() {
        TestWindow w;
        QCOMPARE(w.Frame().Action(CommandId::Help)->shortcut(), QKeySequence(QStringLiteral("F1")));
        w.Trigger(CommandId::Help);
        const CHelpWindow* help = w.Frame().findChild<CHelpWindow*>();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QCOMPARE(QFileInfo(help->Browser()->source().toLocalFile()).fileName(),
                 QStringLiteral("celvo.html"));
        QVERIFY(w.prompter.openedUrls.isEmpty());
        QVERIFY(w.prompter.messages.empty());
    }
};

QTEST_MAIN(ShellCommandsTest)
#include "shell_commands_test.moc"
