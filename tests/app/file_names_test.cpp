// File names that are no UTF-8 (CP1251 or KOI8-R names from older Russian systems) through every
// way the window meets a file.

#include "crossword_builders.h"
#include "doc_test_access.h"
#include "messages/notice_texts.h"
#include "platform/qt_settings_store.h"
#include "platform/recent_files.h"
#include "test_window.h"
#include "view/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace celvo;

extern char** environ;

namespace {

// "кроссворд.nmg" in CP1251 and "задача" in KOI8-R: bytes that are no UTF-8.
const std::string CP1251_NAME = "\xea\xf0\xee\xf1\xf1\xe2\xee\xf0\xe4.nmg";
const std::string KOI8_FOLDER = "\xda\xc1\xc4\xc1\xde\xc1";

// What a file dialog returns for the path: the name with replacement characters.
QString AsDialogShowsIt(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string WriteCrossword(const std::string& path) {
    auto crossword = FromPicture({"1.1", ".1."}, 2, true);
    Notice error;
    if (!WriteCrosswordFile(*crossword, path, &error))
        qFatal("cannot write %s", NoticeText(error).c_str());
    return path;
}

struct ChildOutcome {
    int exitCode = -1;
    std::string errors;
};

// Runs the window program with these exact argument bytes; QProcess would pass them as text.
ChildOutcome RunCelvo(const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>(CELVO_WINDOW)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, CELVO_WINDOW, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    ChildOutcome run;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        run.errors.append(buffer, std::size_t(n));
    ::close(pipeEnds[0]);
    int status = 0;
    if (spawned == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    return run;
}

QStringList RecentMenuTexts(CMainFrame& frame) {
    QMenu* file = frame.menuBar()->actions().front()->menu();
    emit file->aboutToShow();
    QStringList texts;
    for (const QAction* action : file->actions()) {
        if (action->text().startsWith(u'&') && action->text().at(1).isDigit())
            texts << action->text();
    }
    return texts;
}

} // namespace

class FileNamesTest : public QObject {
    Q_OBJECT

private slots:
    void CheckOpenTakesNamesThatAreNoUtf8() {
        TempDir dir;
        const std::string good = WriteCrossword(dir.File(CP1251_NAME));
        ::mkdir(dir.File(KOI8_FOLDER).c_str(), 0755);
        const std::string broken = dir.File(KOI8_FOLDER + "/" + CP1251_NAME);
        WriteBytes(broken, {'C', 'E', 'L', 'V', 'O'});

        const ChildOutcome opened = RunCelvo({"--check-open", good});
        QCOMPARE(opened.exitCode, 0);
        QVERIFY(opened.errors.find(WRONG_FORMAT_MESSAGE) == std::string::npos);
        const ChildOutcome refused = RunCelvo({"--check-open", broken});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY(refused.errors.find(WRONG_FORMAT_MESSAGE) != std::string::npos);
        // A file that is not there is named as the user can read it.
        const ChildOutcome missing = RunCelvo({"--check-open", dir.File("\xff.nmg")});
        QCOMPARE(missing.exitCode, 1);
        QVERIFY(QString::fromStdString(missing.errors).contains(QStringLiteral("\uFFFD.nmg")));
    }

    // File > Open through the dialog, the title, Save, Save As into a folder with such a name,
    // the recent list and its reopening: every file operation reaches the file by its bytes.
    void OpenSaveAndRecentFilesKeepTheBytes() {
        TempDir dir;
        const std::string path = WriteCrossword(dir.File(CP1251_NAME));
        TestWindow w;
        w.prompter.AnswerOpenFile(AsDialogShowsIt(path));
        w.Trigger(CommandId::FileOpen);
        QVERIFY(w.prompter.messages.empty());
        const QString shownName = QFile::decodeName(QByteArray::fromStdString(CP1251_NAME));
        QVERIFY(shownName.contains(QChar(0xFFFD)));
        QCOMPARE(w.Title(), shownName + QStringLiteral(" - Celvo"));
        QCOMPARE(w.Doc().PathName(), Path(path));
        QCOMPARE(w.settings.RecentFiles(), Paths({path}));

        // Save writes the file itself and nothing beside it.
        EditableCrossword(w.Doc()).m_cells[0][1] = 1;
        w.Doc().MarkModified(true);
        w.Trigger(CommandId::FileSave);
        QVERIFY(w.prompter.messages.empty());
        QCOMPARE(dir.Entries(), std::vector<std::string>{CP1251_NAME});
        QCOMPARE(CCrossword(path).m_cells[0][1], std::uint8_t(1));
        QCOMPARE(w.Title(), shownName + QStringLiteral(" - Celvo"));

        // Save As into a folder whose name is no UTF-8, as the dialog names it.
        ::mkdir(dir.File(KOI8_FOLDER).c_str(), 0755);
        const std::string copy = dir.File(KOI8_FOLDER + "/копия.nmg");
        w.prompter.AnswerSaveFile(AsDialogShowsIt(copy));
        w.Trigger(CommandId::FileSaveAs);
        QVERIFY(w.prompter.messages.empty());
        QVERIFY(!CCrossword(copy).m_bInvalid);
        QCOMPARE(w.prompter.saveSuggestions, QStringList{AsDialogShowsIt(path)});
        QCOMPARE(w.Title(), QStringLiteral("копия.nmg - Celvo"));
        QCOMPARE(w.settings.RecentFiles(), Paths({copy, path}));
        QCOMPARE(RecentMenuTexts(w.Frame()),
                 (QStringList{QStringLiteral("&1 копия.nmg"), "&2 " + shownName}));

        w.Trigger(RecentFileCommand(1));
        QVERIFY(w.prompter.messages.empty());
        QCOMPARE(w.Doc().PathName(), Path(path));
        QCOMPARE(w.Title(), shownName + QStringLiteral(" - Celvo"));
    }

    void TheCommandLineAndADropOpenSuchNames() {
        TempDir dir;
        const std::string path = WriteCrossword(dir.File(CP1251_NAME));
        MemorySettingsStore settings;
        ScriptedPrompter prompter;
        CCelvoApp app(prompter, settings);
        QVERIFY(app.InitInstance(Paths({path})));
        QCOMPARE(app.Document().PathName(), Path(path));

        TestWindow w;
        QMimeData data;
        // As a file manager sends it: the name's bytes percent-encoded.
        data.setData(QStringLiteral("text/uri-list"),
                     "file://" + QByteArray::fromStdString(path).toPercentEncoding("/") + "\r\n");
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&w.Frame(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w.Frame(), &drop);
        QVERIFY(w.prompter.messages.empty());
        QCOMPARE(w.Doc().PathName(), Path(path));
    }

    // Two names that show alike: the dialog's text cannot tell which one was meant, so neither
    // is opened.
    void ADialogNameThatFitsTwoFilesOpensNeither() {
        TempDir dir;
        WriteCrossword(dir.File("a\xe9.nmg"));
        WriteCrossword(dir.File("a\xe8.nmg"));
        TestWindow w;
        w.prompter.AnswerOpenFile(AsDialogShowsIt(dir.File("a\xe9.nmg")));
        w.Trigger(CommandId::FileOpen);
        QCOMPARE(w.prompter.messages.size(), std::size_t(1));
        QVERIFY(!w.Doc().Crossword());
    }

    void StoredRecentFilesKeepTheirBytes() {
        QTemporaryDir dir;
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
        const FilePathList files = Paths({"/tmp/" + CP1251_NAME, "/tmp/кроссворд.nmg"});
        QtSettingsStore().SetRecentFiles(files);
        QCOMPARE(QtSettingsStore().RecentFiles(), files);
        // A UTF-8 name stays text, as the list has always been written.
        QSettings raw(QtSettingsStore().FileName(), QSettings::IniFormat);
        QCOMPARE(raw.value(QStringLiteral("Recent File List/File2")).typeId(),
                 int(QMetaType::QString));
    }

    void RecentEntriesShowTheNameAndTheFolderOnlyWhereNamesRepeat() {
        QCOMPARE(RecentFileLabels(Paths({"/a/x.nmg", "/b/y.nmg"})),
                 (QStringList{"x.nmg", "y.nmg"}));
        QCOMPARE(RecentFileLabels(Paths({"/a/x.nmg", "/b/y.nmg", "/c/x.nmg"})),
                 (QStringList{"x.nmg (/a)", "y.nmg", "x.nmg (/c)"}));
        QCOMPARE(RecentFileLabels(Paths({"/x.nmg", "/d/x.nmg"})),
                 (QStringList{"x.nmg (/)", "x.nmg (/d)"}));

        TempDir dir;
        const std::string first = WriteCrossword(dir.File("a&b.nmg"));
        TestWindow w;
        QVERIFY(w.app->OpenDocumentFile(Path(first)));
        QCOMPARE(RecentMenuTexts(w.Frame()), QStringList{QStringLiteral("&1 a&&b.nmg")});
        QCOMPARE(w.Frame().Action(RecentFileCommand(0))->statusTip(),
                 QStringLiteral("Открыть этот документ: ") + QString::fromStdString(first));
    }
};

QTEST_MAIN(FileNamesTest)
#include "file_names_test.moc"
