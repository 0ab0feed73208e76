#include "celvo_app.h"
#include "main_frame.h"
#include "qt_prompter.h"
#include "qt_settings_store.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Celvo"));
    QApplication::setOrganizationName(QStringLiteral("Varto Incorporation"));
    // Qt's own dialogs (files, colours) in Russian like the rest, when the translations are
    // installed (Debian: qt6-translations-l10n).
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_ru"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    QtPrompter prompter;
    QtSettingsStore settings;
    CCelvoApp celvo(prompter, settings);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (!celvo.InitInstance(arguments))
        return 1;
    prompter.SetParentWindow(&celvo.MainFrame());
    celvo.MainFrame().show();
    return QApplication::exec();
}
