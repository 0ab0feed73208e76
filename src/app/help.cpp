#include "app/help.h"

#include "app/help_window.h"
#include "messages/window_tr.h"
#include "platform/prompter.h"
#include "platform/ui_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace celvo {

namespace {

// The English page beside a Russian one.
QString EnglishPage(const QString& page) {
    return page.isEmpty() ? page : QFileInfo(page).dir().filePath(QStringLiteral("celvo_en.html"));
}

} // namespace

QString FindHelpFile(const QString& executableDir, const QString& sourceCopy, bool english) {
    const QString installed =
        QDir::cleanPath(QDir(executableDir).filePath(QStringLiteral(CELVO_HELP_FROM_BIN)));
    QStringList candidates{installed, sourceCopy};
    if (english)
        candidates = QStringList{EnglishPage(installed), EnglishPage(sourceCopy)} + candidates;
    for (const QString& candidate : candidates) {
        if (!candidate.isEmpty() && QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}

CHelpWindow* OpenHelp(QWidget& owner, IPrompter& prompter) {
    if (auto* open = owner.findChild<CHelpWindow*>(QString(), Qt::FindDirectChildrenOnly)) {
        open->show();
        open->raise();
        open->activateWindow();
        return open;
    }
    const QString page = FindHelpFile(QCoreApplication::applicationDirPath(),
                                      QStringLiteral(CELVO_HELP_SOURCE_COPY), UiIsEnglish());
    if (page.isEmpty()) {
        prompter.ShowMessage(Celvo::tr("Файл помощи не найден. Переустановите программу."),
                             PromptButtons::Ok, PromptIcon::Exclamation);
        return nullptr;
    }
    auto* window = new CHelpWindow(page, &owner);
    window->show();
    return window;
}

} // namespace celvo
