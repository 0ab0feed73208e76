#include "dialogs/about_dlg.h"
#include "dialogs/project_links.h"
#include "widgets/hyperlink_label.h"

#include "scripted_prompter.h"
#include "widget_lookup.h"

#include <QTest>

using namespace celvo;

class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void ShowsTheProgramAndLinksThatLookLikeLinks() {
        ScriptedPrompter prompter;
        CAboutBox box(prompter);
        box.show();
        QCOMPARE(box.windowTitle(), QStringLiteral("О программе"));
        for (const char* text : {"Программа: Celvo", "Версия 2.0", "Домашняя страница:", "E-mail:"})
            QVERIFY2(HasLabel(&box, QString::fromUtf8(text)), text);

        QCOMPARE(box.HomePageLink()->text(), QString::fromLatin1(CELVO_HOME_PAGE));
        QCOMPARE(box.HomePageLink()->Target(), QString::fromLatin1(CELVO_HOME_PAGE));
        // The address is shown bare and opened as a mail link.
        QCOMPARE(box.EmailLink()->text(), QString::fromLatin1(CELVO_EMAIL));
        QCOMPARE(box.EmailLink()->Target(), QStringLiteral("mailto:") + CELVO_EMAIL);
        for (CLinkLabel* link : {box.HomePageLink(), box.EmailLink()}) {
            QVERIFY(link->font().underline());
            QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        }

        QTest::keyClick(&box, Qt::Key_Return); // OK is the default button
        QCOMPARE(box.result(), int(QDialog::Accepted));
        QVERIFY(prompter.openedUrls.isEmpty());
    }

    void ClickingALinkOpensItsTarget() {
        ScriptedPrompter prompter;
        CAboutBox box(prompter);
        box.show();
        QTest::mouseClick(box.HomePageLink(), Qt::LeftButton);
        QTest::mouseClick(box.EmailLink(), Qt::LeftButton);
        QCOMPARE(prompter.openedUrls, (QStringList{QString::fromLatin1(CELVO_HOME_PAGE),
                                                   QStringLiteral("mailto:") + CELVO_EMAIL}));
        QVERIFY(prompter.messages.empty());
        // A press that leaves the link before the release is no click.
        QTest::mousePress(box.HomePageLink(), Qt::LeftButton);
        QTest::mouseRelease(box.HomePageLink(), Qt::LeftButton, {},
                            box.HomePageLink()->rect().bottomRight() + QPoint(5, 5));
        QCOMPARE(prompter.openedUrls.size(), 2);
    }

    void ALinkThatCannotBeOpenedSaysSoAndTheBoxStaysOpen() {
        ScriptedPrompter prompter;
        prompter.SetOpenUrlResult(false);
        CAboutBox box(prompter);
        box.show();
        QTest::mouseClick(box.EmailLink(), Qt::LeftButton);
        QCOMPARE(prompter.messageTexts(),
                 QStringList{QStringLiteral("Не удалось выполнить команду\nКод ошибки: 31.")});
        QCOMPARE(prompter.messages.front().icon, PromptIcon::Exclamation);
        QCOMPARE(prompter.messages.front().buttons, PromptButtons::Ok);
        QVERIFY(box.isVisible());
    }

    void ALinkWithoutTextShowsItsTarget() {
        ScriptedPrompter prompter;
        CLinkLabel link(QString(), prompter);
        link.SetTarget(QStringLiteral("https://example.org/page"));
        QCOMPARE(link.text(), QStringLiteral("https://example.org/page"));
        CLinkLabel named(QStringLiteral("страница"), prompter);
        named.SetTarget(QStringLiteral("https://example.org/page"));
        QCOMPARE(named.text(), QStringLiteral("страница"));
    }
};

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
