#include "help.h"

#include "prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

QString FindHelpFile(const QString& executableDir, const QString& sourceCopy) {
    const QString installed =
        QDir::cleanPath(QDir(executableDir).filePath(QStringLiteral(CELVO_HELP_FROM_BIN)));
    for (const QString& candidate : {installed, sourceCopy}) {
        if (!candidate.isEmpty() && QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}

void OpenHelp(IPrompter& prompter) {
    const QString page = FindHelpFile(QCoreApplication::applicationDirPath(),
                                      QStringLiteral(CELVO_HELP_SOURCE_COPY));
    if (!page.isEmpty())
        prompter.OpenUrl(QUrl::fromLocalFile(page).toString());
}
