#include "app/help.h"

#include "scripted_prompter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace celvo;

namespace {

void WritePage(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<html></html>");
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void TheInstalledPageComesFirstThenTheSourceTreeCopy() {
        QTemporaryDir prefix;
        const QString bin = prefix.filePath(QStringLiteral("bin"));
        const QString installed = prefix.filePath(QStringLiteral("share/celvo/help/celvo.html"));
        const QString source = prefix.filePath(QStringLiteral("src/res/help/celvo.html"));
        QDir().mkpath(bin);

        QCOMPARE(FindHelpFile(bin, source), QString());
        WritePage(source);
        QCOMPARE(FindHelpFile(bin, source), source);
        WritePage(installed);
        QCOMPARE(QFileInfo(FindHelpFile(bin, source)).canonicalFilePath(),
                 QFileInfo(installed).canonicalFilePath());
    }

    void HelpOpensTheProjectsOwnPageInTheBrowser() {
        ScriptedPrompter prompter;
        OpenHelp(prompter);
        QCOMPARE(prompter.openedUrls.size(), 1);
        const QUrl url(prompter.openedUrls.front());
        QVERIFY(url.isLocalFile());
        QCOMPARE(QFileInfo(url.toLocalFile()).fileName(), QStringLiteral("celvo.html"));

        QFile page(url.toLocalFile());
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        QVERIFY(html.contains(QStringLiteral("<html lang=\"ru\">")));
        // The page stands alone: nothing is fetched from elsewhere to show it.
        for (const char* external : {"src=", "<link", "@import", "url("})
            QVERIFY2(!html.contains(QString::fromLatin1(external)), external);
        QVERIFY(prompter.messages.empty());
    }
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
