#include "app/celvo_app.h"
#include "app/check_open.h"
#include "cli/program_info.h"
#include "platform/qt_prompter.h"
#include "platform/qt_settings_store.h"
#include "platform/stored_settings.h"
#include "platform/ui_text.h"
#include "view/main_frame.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace celvo;

namespace {

// --help and --version answer before Qt starts, so they need no display; before "--" they win
// over every other argument, as in the GNU programs.
int AnswerWithoutWindow(int argc, char* argv[]) {
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (IsHelpOption(argv[i])) {
            std::fputs(WindowHelp().c_str(), stdout);
            return 0;
        }
        if (IsVersionOption(argv[i])) {
            std::fputs(VersionText("celvo").c_str(), stdout);
            return 0;
        }
    }
    return -1;
}

// Qt would abort without a display and blame its installation; say what is missing instead.
bool HasDisplay() {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    if (const int answered = AnswerWithoutWindow(argc, argv); answered >= 0)
        return answered;
    // The check shows no window, so it needs no display.
    const bool checkOpen = argc > 1 && std::strcmp(argv[1], CHECK_OPEN_OPTION) == 0;
    if (checkOpen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!checkOpen && !HasDisplay()) {
        std::fputs("celvo: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are "
                   "unset); celvo-cli works without one, and xvfb-run -a celvo gives one\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(stored_settings::APPLICATION));
    QApplication::setOrganizationName(QString::fromLatin1(stored_settings::ORGANISATION));
    // The launcher's name, so desktops match the window with its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(CELVO_APP_ID));
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/celvo-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    QtSettingsStore settings;
    // The window's language: View > Language, else the system's (English for en_*, Russian
    // otherwise). Qt's own dialogs (files, colours) speak Russian with the Russian window, when
    // Qt's translations are installed (Debian: qt6-translations-l10n); their own English else.
    UiLanguage language = ChosenLanguage(ReadLanguageChoice(settings));
    QTranslator qtTexts;
    if (language == UiLanguage::English) {
        if (InstallEnglishTexts(application))
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        else
            language = UiLanguage::Russian;
    } else if (qtTexts.load(QStringLiteral("qtbase_ru"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexts);
    }

    // From argv itself: QApplication has taken its own options out, and its decoded arguments
    // would have lost the bytes of any file name that is not UTF-8.
    FilePathList arguments;
    for (int i = checkOpen ? 2 : 1; i < argc; ++i)
        arguments << CFilePath(QByteArray(argv[i]));
    if (checkOpen)
        return RunCheckOpen(arguments);

    QtPrompter prompter;
    CCelvoApp celvo(prompter, settings);
    celvo.SetRunningLanguage(language);
    if (!celvo.InitInstance(arguments))
        return 1;
    prompter.SetParentWindow(&celvo.MainFrame());
    celvo.MainFrame().show();
    return QApplication::exec();
}
