#include "app/commands.h"
#include "app/help.h"
#include "app/help_window.h"
#include "platform/ui_text.h"
#include "res/command_table.h"

#include "scripted_prompter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

using namespace celvo;

namespace {

void WritePage(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<html></html>");
}

QString ReadPage(const QString& name) {
    QFile page(QStringLiteral(CELVO_HELP_DIR) + u'/' + name);
    if (!page.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(page.readAll());
}

// The ids of a page's sections and subsections, in their order.
QStringList SectionIds(const QString& html) {
    QStringList ids;
    static const QRegularExpression heading(QStringLiteral("<h([23]) id=\"([^\"]+)\""));
    for (const QRegularExpressionMatch& match : heading.globalMatch(html))
        ids << match.captured(1) + u':' + match.captured(2);
    return ids;
}

// The numbers the sections carry ("13. Масштаб" gives 13), in their order.
QList<int> SectionNumbers(const QString& html) {
    QList<int> numbers;
    static const QRegularExpression heading(QStringLiteral("<h2 id=\"[^\"]+\">(\\d+)\\. "));
    for (const QRegularExpressionMatch& match : heading.globalMatch(html))
        numbers << match.captured(1).toInt();
    return numbers;
}

// The links of the contents, in their order.
QStringList ContentsLinks(const QString& html) {
    const qsizetype start = html.indexOf(QStringLiteral("<nav>"));
    const qsizetype end = html.indexOf(QStringLiteral("</nav>"));
    QStringList links;
    static const QRegularExpression link(QStringLiteral("<a href=\"#([^\"]+)\""));
    for (const QRegularExpressionMatch& match : link.globalMatch(html.mid(start, end - start)))
        links << QStringLiteral("2:") + match.captured(1);
    return links;
}

QString PlainText(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText().replace(QChar(0xA0), u' ');
}

// The menu items' names as the page must say them: the menu text without mnemonic, shortcut and
// dots, in the window's language.
QStringList MenuItemNames() {
    QStringList names;
    for (const Command& row : WindowCommands()) {
        if (row.menu == MenuId::None || row.text.empty() || IsRecentFileCommand(row.id))
            continue;
        QString name = UiText(row.text).section(u'\t', 0, 0).remove(u'&');
        while (name.endsWith(u'.'))
            name.chop(1);
        names << name;
    }
    return names;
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

    // Both pages have the same sections in the same order, numbered once each from 1, with a
    // contents entry for each; each stands alone, fetching nothing from elsewhere.
    void BothPagesHaveTheSameSectionsNumberedOnce() {
        const QString russian = ReadPage(QStringLiteral("celvo.html"));
        const QString english = ReadPage(QStringLiteral("celvo_en.html"));
        QVERIFY(russian.contains(QStringLiteral("<html lang=\"ru\">")));
        QVERIFY(english.contains(QStringLiteral("<html lang=\"en\">")));
        QCOMPARE(SectionIds(english), SectionIds(russian));
        for (const QString* page : {&russian, &english}) {
            const QList<int> numbers = SectionNumbers(*page);
            QVERIFY(!numbers.isEmpty());
            for (qsizetype i = 0; i < numbers.size(); ++i)
                QCOMPARE(numbers[i], int(i + 1));
            QStringList sections =
                SectionIds(*page).filter(QRegularExpression(QStringLiteral("^2:")));
            QCOMPARE(ContentsLinks(*page), sections);
            for (const char* external : {"src=", "<link", "@import", "url("})
                QVERIFY2(!page->contains(QString::fromLatin1(external)), external);
        }
    }

    // Help opens the program's own window, not a browser: on the page of the window's language,
    // with history, contents and find; a second F1 brings the same window back.
    void HelpOpensItsOwnWindowWithHistoryAndFind() {
        QWidget owner;
        ScriptedPrompter prompter;
        CHelpWindow* help = OpenHelp(owner, prompter);
        QVERIFY(help);
        QVERIFY(prompter.openedUrls.isEmpty());
        QVERIFY(prompter.messages.empty());
        QTextBrowser& browser = *help->Browser();
        QCOMPARE(QFileInfo(browser.source().toLocalFile()).fileName(),
                 UiIsEnglish() ? QStringLiteral("celvo_en.html") : QStringLiteral("celvo.html"));
        QVERIFY(browser.toPlainText().contains(QStringLiteral("Celvo")));
        QVERIFY(!browser.isBackwardAvailable());

        QUrl section = browser.source();
        section.setFragment(QStringLiteral("print"));
        browser.setSource(section);
        QVERIFY(browser.isBackwardAvailable());
        browser.backward();
        QVERIFY(browser.isForwardAvailable());
        QVERIFY(browser.source().fragment().isEmpty());

        help->FindField()->setText(QStringLiteral("PDF"));
        QVERIFY(help->FindNext());
        QCOMPARE(browser.textCursor().selectedText(), QStringLiteral("PDF"));
        help->FindField()->setText(QStringLiteral("no such words here"));
        QVERIFY(!help->FindNext());

        QCOMPARE(OpenHelp(owner, prompter), help);
    }

    // Every item of every menu is named on the page of its language.
    void EachPageNamesEveryMenuItem() {
        const QString russian = PlainText(ReadPage(QStringLiteral("celvo.html")));
        QStringList missing;
        for (const QString& name : MenuItemNames())
            if (!russian.contains(name, Qt::CaseInsensitive))
                missing << name;
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(" | "))));

        QVERIFY(InstallEnglishTexts(*qApp));
        const QString english = PlainText(ReadPage(QStringLiteral("celvo_en.html")));
        for (const QString& name : MenuItemNames())
            if (!english.contains(name, Qt::CaseInsensitive))
                missing << name;
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(" | "))));
    }
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
