// The window and a file that changes under it: another program's write before Save, and a save
// in place that was killed part-way, rolled back when the file is opened or the window starts.

#include "crossword_builders.h"
#include "doc_test_access.h"
#include "model/atomic_file.h"
#include "model/crossword_file.h"
#include "model/file_calls.h"
#include "test_window.h"

#include <QStatusBar>
#include <QTest>

#include <cerrno>
#include <unistd.h>

using namespace celvo;

namespace {

const QString CHANGED_QUESTION =
    QStringLiteral("Файл «a.nmg» изменён другой программой. Сохранить поверх его изменений?");

std::unique_ptr<CCrossword> Picture(const char* row) {
    auto cw = MakeBlank(3, 1, 0, 0, 3);
    SetRowCells(*cw, 0, row);
    cw->CalcClues();
    return cw;
}

// Writes only the first bytes of a save in place, and nothing after: a save killed part-way.
class CTearingCalls : public CSystemFileCalls {
public:
    ssize_t PWrite(int fd, const void* data, std::size_t size, off_t offset) const override {
        if (m_budget == 0) {
            errno = EIO;
            return -1;
        }
        size = std::min(size, m_budget);
        m_budget -= size;
        return CSystemFileCalls::PWrite(fd, data, size, offset);
    }

private:
    mutable std::size_t m_budget = 80; // into the cells, which differ from byte 76 on
};

// A hard-linked "a.nmg" (other name "b.nmg") holding `before`, torn by a save of `after` cut
// short; false when it could not be made so.
bool MakeTornFile(const TempDir& dir, CCrossword& before, CCrossword& after) {
    const std::string path = dir.File("a.nmg");
    return WriteCrosswordFile(before, path, nullptr) &&
           ::link(path.c_str(), dir.File("b.nmg").c_str()) == 0 &&
           !WriteFileAtomically(path, SerializeCrossword(after), nullptr, CTearingCalls()) &&
           ReadBytes(path) != SerializeCrossword(before);
}

QString RolledBackLine(const std::string& path) {
    return QStringLiteral("Сохранение файла было прервано, восстановлено прежнее содержимое: ") +
           QString::fromStdString(path);
}

} // namespace

class DiskChangesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(m_cache.Path())); }
    void cleanup() { qunsetenv("XDG_CACHE_HOME"); }

    // As text editors do: Save asks before it overwrites what another program wrote, No leaves
    // that file as it is, and once saved over, Save asks no more.
    void SaveAsksBeforeOverwritingAnotherProgramsChange() {
        TempDir dir;
        TestWindow w;
        const auto mine = Picture("1.2");
        QVERIFY(w.Open(dir, *mine, "a.nmg"));
        const std::string path = dir.File("a.nmg");
        EditableCrossword(w.Doc()).m_cells[0][1] = 1;
        w.Doc().MarkModified(true);
        w.Trigger(CommandId::FileSave);
        QCOMPARE(w.prompter.messageTexts(), QStringList());

        const auto theirs = Picture("221");
        QVERIFY(WriteCrosswordFile(*theirs, path, nullptr));
        const std::vector<std::uint8_t> written = ReadBytes(path);
        EditableCrossword(w.Doc()).m_cells[0][1] = 2;
        w.Doc().MarkModified(true);
        w.prompter.AnswerMessage(PromptAnswer::No);
        w.Trigger(CommandId::FileSave);
        QCOMPARE(w.prompter.messageTexts(), QStringList{CHANGED_QUESTION});
        QCOMPARE(w.prompter.messages[0].buttons, PromptButtons::YesNo);
        QVERIFY(ReadBytes(path) == written);
        QVERIFY(w.Doc().IsModified());

        w.prompter.AnswerMessage(PromptAnswer::Yes);
        w.Trigger(CommandId::FileSave);
        QCOMPARE(w.prompter.messageTexts().size(), 2);
        QVERIFY(!w.Doc().IsModified());
        QCOMPARE(CCrossword(path).m_cells[0][1], std::uint8_t(2));
        EditableCrossword(w.Doc()).m_cells[0][1] = 1;
        w.Doc().MarkModified(true);
        w.Trigger(CommandId::FileSave);
        QCOMPARE(w.prompter.messageTexts().size(), 2);
        QCOMPARE(w.prompter.unscripted, 0);
    }

    // A file removed meanwhile is simply written again.
    void SaveOfAFileRemovedMeanwhileAsksNothing() {
        TempDir dir;
        TestWindow w;
        const auto mine = Picture("1.2");
        QVERIFY(w.Open(dir, *mine, "a.nmg"));
        QCOMPARE(::unlink(dir.File("a.nmg").c_str()), 0);
        w.Doc().MarkModified(true);
        w.Trigger(CommandId::FileSave);
        QCOMPARE(w.prompter.messageTexts(), QStringList());
        QCOMPARE(CCrossword(dir.File("a.nmg")).m_cells[0][2], std::uint8_t(2));
    }

    void OpeningATornFileRollsItBackAndSaysSo() {
        TempDir dir;
        const auto before = Picture("1.2");
        const auto after = Picture("221");
        TestWindow w;
        QVERIFY(MakeTornFile(dir, *before, *after));
        const std::string path = dir.File("a.nmg");
        QVERIFY(w.app->OpenDocumentFile(Path(dir.File("b.nmg"))) != nullptr);
        QCOMPARE(w.prompter.messageTexts(), QStringList());
        QCOMPARE(w.Doc().Crossword()->m_cells[0][2], std::uint8_t(2));
        QTRY_COMPARE(w.Frame().statusBar()->currentMessage(), RolledBackLine(dir.File("b.nmg")));
        QVERIFY(ReadBytes(path) == SerializeCrossword(*before));
    }

    void StartUpRollsBackATornFile() {
        TempDir dir;
        const auto before = Picture("1.2");
        const auto after = Picture("221");
        QVERIFY(MakeTornFile(dir, *before, *after));
        const std::string path = dir.File("a.nmg");
        TestWindow w;
        QTRY_COMPARE(w.Frame().statusBar()->currentMessage(), RolledBackLine(path));
        QVERIFY(ReadBytes(path) == SerializeCrossword(*before));
    }

private:
    TempDir m_cache;
};

QTEST_MAIN(DiskChangesTest)
#include "disk_changes_test.moc"
