#include "child_process.h"
#include "crossword_builders.h"
#include "messages/notice_texts.h"
#include "model/crossword.h"
#include "model/crossword_file.h"
#include "notice_fixtures.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace celvo;

namespace {

// Where a .nmg file keeps each thing: the header's fields, then, for the 20 x 20 crossword with
// depths 5 below, the column tables (a slot is a count and a colour byte), the row tables and the
// cells row by row.
constexpr std::size_t SIGNATURE_AT = 0; // "CELVO"
constexpr std::size_t COLOR_COUNT_AT = 5;
constexpr std::size_t PALETTE_AT = 6; // 16 entries of red, green, blue and a zero byte
constexpr std::size_t WIDTH_AT = 70;
constexpr std::size_t HEIGHT_AT = 71;
constexpr std::size_t LEFT_DEPTH_AT = 72;
constexpr std::size_t TOP_DEPTH_AT = 73;
constexpr std::size_t BLANK_FLAG_AT = 74;
constexpr std::size_t COLUMN_TABLES_AT = 75;
constexpr std::size_t LIST_BYTES = 2 * 5; // one line's list of five slots
constexpr std::size_t SLOT_4 = 2 * 4;     // the slot next to the grid, within a list
constexpr std::size_t ROW_TABLES_AT = COLUMN_TABLES_AT + 20 * LIST_BYTES;
constexpr std::size_t CELLS_AT = ROW_TABLES_AT + 20 * LIST_BYTES;
constexpr std::size_t FILE_BYTES = CELLS_AT + 20 * 20;

// A 20 x 20 crossword with depths 5, distinct bytes everywhere so a misplaced table shows.
std::unique_ptr<CCrossword> TwentyByTwenty() {
    auto cw = MakeBlank(20, 20, 5, 5, 4);
    for (int c = 0; c < 20; ++c)
        cw->m_colClues[c][4] = {std::uint8_t(c + 1), 1};
    for (int r = 0; r < 20; ++r)
        cw->m_rowClues[r][4] = {std::uint8_t(r + 1), 2};
    return cw;
}

std::unique_ptr<CCrossword> Load(const std::string& path) {
    return std::make_unique<CCrossword>(path);
}

} // namespace

TEST(CrosswordFile, WriterLaysOutHeaderTablesAndCellsAtTheirOffsets) {
    auto cw = TwentyByTwenty();
    auto blank = SerializeCrossword(*cw);
    static_assert(CELLS_AT == 475 && FILE_BYTES == 875);
    EXPECT_EQ(COLUMN_TABLES_AT, NMG_HEADER_SIZE);
    ASSERT_EQ(blank.size(), CELLS_AT);
    EXPECT_EQ(std::string(blank.begin() + SIGNATURE_AT, blank.begin() + SIGNATURE_AT + 5), "CELVO");
    EXPECT_EQ(blank[COLOR_COUNT_AT], 4);
    EXPECT_EQ(blank[PALETTE_AT], 0xFF) << "palette entry 0 red";
    EXPECT_EQ(blank[PALETTE_AT + 3], 0) << "palette entry 0 fourth byte";
    EXPECT_EQ(blank[WIDTH_AT], 20);
    EXPECT_EQ(blank[HEIGHT_AT], 20);
    EXPECT_EQ(blank[LEFT_DEPTH_AT], 5);
    EXPECT_EQ(blank[TOP_DEPTH_AT], 5);
    EXPECT_EQ(blank[BLANK_FLAG_AT], 1);
    // Column 0 slot 4, then column 1 slot 4; the row tables follow all column tables.
    EXPECT_EQ(blank[COLUMN_TABLES_AT + SLOT_4], 1);
    EXPECT_EQ(blank[COLUMN_TABLES_AT + SLOT_4 + 1], 1);
    EXPECT_EQ(blank[COLUMN_TABLES_AT + LIST_BYTES + SLOT_4], 2);
    EXPECT_EQ(blank[ROW_TABLES_AT + SLOT_4], 1);
    EXPECT_EQ(blank[ROW_TABLES_AT + SLOT_4 + 1], 2);

    cw->m_cells[0][1] = 3;
    cw->m_cells[19][19] = CELL_CROSS;
    auto full = SerializeCrossword(*cw);
    ASSERT_EQ(full.size(), FILE_BYTES);
    EXPECT_EQ(full[BLANK_FLAG_AT], 0);
    EXPECT_EQ(full[CELLS_AT + 1], 3);
    EXPECT_EQ(full[FILE_BYTES - 1], CELL_CROSS);
}

TEST(CrosswordFile, WriterWorksOutTheBlankFlagAndACrossCountsAsContent) {
    auto cw = TwentyByTwenty();
    cw->m_bBlank = 0;
    const auto blank = SerializeCrossword(*cw);
    EXPECT_EQ(blank.size(), CELLS_AT);
    EXPECT_EQ(blank[BLANK_FLAG_AT], 1);
    cw->m_cells[7][3] = CELL_CROSS;
    cw->m_bBlank = 1;
    const auto crossed = SerializeCrossword(*cw);
    EXPECT_EQ(crossed.size(), FILE_BYTES);
    EXPECT_EQ(crossed[BLANK_FLAG_AT], 0);
    // The crossword's own flag is the header it was read with; writing leaves it alone.
    EXPECT_EQ(cw->m_bBlank, 1);
}

TEST(CrosswordFile, SaveAndReloadKeepsEverythingIncludingSolvingMarks) {
    TempDir dir;
    auto cw = TwentyByTwenty();
    cw->m_colClues[3][4].count |= CLUE_CROSSED;
    cw->m_rowClues[19][4].count |= CLUE_CROSSED;
    cw->m_cells[2][2] = CELL_CROSS;
    cw->m_cells[2][3] = 15;
    ASSERT_TRUE(WriteCrosswordFile(*cw, dir.File("a.nmg"), nullptr));
    auto loaded = Load(dir.File("a.nmg"));
    ASSERT_EQ(loaded->m_bInvalid, 0);
    EXPECT_EQ(loaded->m_nColors, 4);
    EXPECT_EQ(loaded->m_colors, cw->m_colors);
    EXPECT_EQ(loaded->m_bBlank, 0);
    EXPECT_EQ(loaded->m_colClues, cw->m_colClues);
    EXPECT_EQ(loaded->m_rowClues, cw->m_rowClues);
    EXPECT_EQ(loaded->m_cells, cw->m_cells);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"a.nmg"}) << "no temporary file is left";
}

TEST(CrosswordFile, ReaderRefusesMalformedFiles) {
    TempDir dir;
    auto cw = TwentyByTwenty();
    cw->m_cells[0][0] = 1;
    const auto good = SerializeCrossword(*cw);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    auto with = [&](std::size_t offset, std::uint8_t value) {
        auto b = good;
        b[offset] = value;
        return b;
    };
    const Case cases[] = {
        {"74 bytes", {good.begin(), good.begin() + NMG_HEADER_SIZE - 1}},
        {"one byte short", {good.begin(), good.end() - 1}},
        {"signature", with(SIGNATURE_AT + 4, 'X')},
        {"one colour", with(COLOR_COUNT_AT, 1)},
        {"seventeen colours", with(COLOR_COUNT_AT, 17)},
        {"width 0", with(WIDTH_AT, 0)},
        {"height 0", with(HEIGHT_AT, 0)},
        {"cell byte 0x20", with(CELLS_AT, 0x20)},
        {"cell byte 0x10", with(FILE_BYTES - 1, 0x10)},
        {"missing file", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.File("bad.nmg");
        std::remove(path.c_str());
        if (!c.bytes.empty())
            WriteBytes(path, c.bytes);
        auto loaded = Load(path);
        EXPECT_EQ(loaded->m_bInvalid, 1);
        EXPECT_TRUE(loaded->m_cells.Data().empty());
        EXPECT_TRUE(loaded->m_rowClues.Data().empty());
    }
}

TEST(CrosswordFile, ReaderAcceptsWhatTheFormatAllows) {
    TempDir dir;
    auto cw = TwentyByTwenty();
    cw->m_cells[5][5] = 2;
    const auto good = SerializeCrossword(*cw);

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    auto with = [&](std::size_t offset, std::uint8_t value) {
        auto b = good;
        b[offset] = value;
        return b;
    };
    auto extra = good;
    extra.insert(extra.end(), {0xAA, 0xBB, 0xCC});
    auto headerOnly = std::vector<std::uint8_t>(good.begin(), good.begin() + NMG_HEADER_SIZE);
    headerOnly[LEFT_DEPTH_AT] = headerOnly[TOP_DEPTH_AT] = 0;
    headerOnly[BLANK_FLAG_AT] = 1;
    const Case cases[] = {
        {"extra bytes", extra},
        {"two colours", with(COLOR_COUNT_AT, 2)},
        {"sixteen colours", with(COLOR_COUNT_AT, 16)},
        {"header alone", headerOnly},
        {"clue bytes load as they are", with(COLUMN_TABLES_AT, 0xFF)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(dir.File("ok.nmg"), c.bytes);
        auto loaded = Load(dir.File("ok.nmg"));
        EXPECT_EQ(loaded->m_bInvalid, 0);
    }

    WriteBytes(dir.File("ok.nmg"), with(COLUMN_TABLES_AT, 0xFF));
    EXPECT_EQ(Load(dir.File("ok.nmg"))->m_colClues[0][0].count, 0xFF);
    WriteBytes(dir.File("ok.nmg"), extra);
    EXPECT_EQ(Load(dir.File("ok.nmg"))->m_cells, cw->m_cells);
}

TEST(CrosswordFile, AnyNonZeroBlankFlagMeansNoCellsFollow) {
    TempDir dir;
    auto cw = TwentyByTwenty();
    auto bytes = SerializeCrossword(*cw);
    bytes[BLANK_FLAG_AT] = 5;
    WriteBytes(dir.File("blank.nmg"), bytes);
    auto loaded = Load(dir.File("blank.nmg"));
    ASSERT_EQ(loaded->m_bInvalid, 0);
    EXPECT_EQ(loaded->m_bBlank, 5);
    for (auto v : loaded->m_cells.Data())
        ASSERT_EQ(v, CELL_EMPTY);
}

// Saving over it is refused to its owner: see the save cases of WriteFileAtomically.
TEST(CrosswordFile, ReadOnlyFileOpensLikeAnyOther) {
    TempDir dir;
    auto cw = TwentyByTwenty();
    const std::string path = dir.File("ro.nmg");
    ASSERT_TRUE(WriteCrosswordFile(*cw, path, nullptr));
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    ASSERT_EQ(::chown(path.c_str(), OrdinaryUid(), OrdinaryGid()), 0);
    const ChildRun run = RunInChild(true, [&] {
        std::unique_ptr<CCrossword> loaded;
        const std::string message = NoticeText(LoadCrosswordFile(path, loaded).notice);
        return message + (loaded ? "loaded" : "not loaded");
    });
    if (!run.ran)
        GTEST_SKIP() << run.text;
    EXPECT_EQ(run.text, "loaded");
}

TEST(CrosswordFile, LoadTellsFileErrorsFromBadFilesAndKeepsTheCrosswordOnFailure) {
    TempDir dir;
    auto cw = TwentyByTwenty();
    ASSERT_TRUE(WriteCrosswordFile(*cw, dir.File("good.nmg"), nullptr));
    WriteBytes(dir.File("short.nmg"), std::vector<std::uint8_t>(74, 0));
    ASSERT_EQ(::mkdir(dir.File("folder.nmg").c_str(), 0755), 0);
    // A FIFO with no writer would block a plain read for ever.
    ASSERT_EQ(::mkfifo(dir.File("fifo.nmg").c_str(), 0644), 0);
    struct Case {
        std::string path;
        LoadStatus status;
        Notice notice;
    };
    const Case cases[] = {
        {dir.File("good.nmg"), LoadStatus::Ok, Plain(NoticeKind::None)},
        {dir.File("short.nmg"), LoadStatus::BadFormat, Plain(NoticeKind::FileNotCrossword)},
        {dir.File("missing.nmg"), LoadStatus::FileError,
         ReadFailed(dir.File("missing.nmg"), ENOENT)},
        {dir.File("no/such/folder.nmg"), LoadStatus::FileError,
         ReadFailed(dir.File("no/such/folder.nmg"), ENOENT)},
        {dir.File("folder.nmg"), LoadStatus::FileError, ReadFailed(dir.File("folder.nmg"), EISDIR)},
        {dir.File("fifo.nmg"), LoadStatus::FileError, ReadFailed(dir.File("fifo.nmg"), ENODEV)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto current = MakeBlank(1, 1, 0, 0);
        const CCrossword* before = current.get();
        const LoadOutcome outcome = LoadCrosswordFile(c.path, current);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.notice, c.notice);
        ASSERT_TRUE(current);
        if (c.status == LoadStatus::Ok) {
            EXPECT_EQ(current->m_bInvalid, 0);
            EXPECT_EQ(current->m_rowClues, cw->m_rowClues);
        } else {
            EXPECT_EQ(current.get(), before) << "the crossword in use stays";
        }
    }
}

TEST(CrosswordFile, LoadOfAFileTheUserMayNotReadIsAFileError) {
    TempDir dir;
    auto cw = TwentyByTwenty();
    const std::string path = dir.File("secret.nmg");
    ASSERT_TRUE(WriteCrosswordFile(*cw, path, nullptr));
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    const ChildRun run = RunInChild(true, [&] {
        std::unique_ptr<CCrossword> loaded;
        const LoadOutcome outcome = LoadCrosswordFile(path, loaded);
        return std::string(outcome.status == LoadStatus::FileError ? "file error: " : "other: ") +
               NoticeLine(outcome.notice);
    });
    if (!run.ran)
        GTEST_SKIP() << run.text;
    EXPECT_EQ(run.text, "file error: " + NoticeLine(ReadFailed(path, EACCES)));
}

TEST(CrosswordFile, SaveThatFailsPartWayLeavesTheOldFileIntactAndReportsIt) {
    TempDir dir;
    const std::string path = dir.File("keep.nmg");
    auto old = TwentyByTwenty();
    ASSERT_TRUE(WriteCrosswordFile(*old, path, nullptr));
    const auto oldBytes = ReadBytes(path);

    // A file size limit makes the write fail after the first 100 bytes, as a full disk would.
    auto cw = TwentyByTwenty();
    cw->m_cells[10][10] = 3;
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    Notice error;
    const bool saved_ok = WriteCrosswordFile(*cw, path, &error);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);

    EXPECT_FALSE(saved_ok);
    EXPECT_NE(error.kind, NoticeKind::None);
    EXPECT_EQ(ReadBytes(path), oldBytes);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"keep.nmg"});
}

TEST(CrosswordFile, SaveIntoAMissingFolderFails) {
    TempDir dir;
    auto cw = TwentyByTwenty();
    Notice error;
    EXPECT_FALSE(WriteCrosswordFile(*cw, dir.File("no/such/folder/x.nmg"), &error));
    EXPECT_NE(error.kind, NoticeKind::None);
}
