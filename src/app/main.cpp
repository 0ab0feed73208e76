#include "celvo_app.h"
#include "main_frame.h"
#include "qt_prompter.h"
#include "qt_settings_store.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Celvo"));
    QApplication::setOrganizationName(QStringLiteral("Varto Incorporation"));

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
