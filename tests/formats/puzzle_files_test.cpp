#include "crossword_builders.h"
#include "formats/puzzle_formats.h"
#include "messages/format_texts.h"
#include "notice_fixtures.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

using namespace celvo;

namespace {

// A reader's fault in `file` at `line` (0: the file as a whole).
FormatNotice ReadFault(FormatNoticeKind kind, const std::string& file, int line,
                       std::vector<std::string> values = {}) {
    FormatNotice fault;
    fault.kind = kind;
    fault.file = file;
    fault.line = line;
    fault.values = std::move(values);
    return fault;
}

// A writer's refusal: `file` was not written.
FormatNotice Refusal(FormatNoticeKind kind, const std::string& file,
                     std::vector<std::string> values) {
    FormatNotice refusal = ReadFault(kind, file, 0, std::move(values));
    refusal.write = true;
    return refusal;
}

void WriteText(const std::string& path, const std::string& text) {
    WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

TEST(PuzzleFiles, TheExtensionChoosesTheFormatAndAnyOtherNameIsReadAsNmg) {
    EXPECT_EQ(FindFormatForPath("/a/b.PBN"), &WebpbnXmlFormat());
    EXPECT_EQ(FindFormatForPath("x.non"), &NonFormat());
    EXPECT_EQ(FindFormatForPath("x.g"), &OlsakFormat());
    EXPECT_EQ(FindFormatForPath("x.nin"), &NinFormat());
    EXPECT_EQ(FindFormatForPath("x.nmg"), &NmgFormat());
    EXPECT_EQ(FindFormatForPath("dir.g/plain"), nullptr);
    EXPECT_EQ(FindFormatByKey("XML"), &WebpbnXmlFormat());
    EXPECT_EQ(FindFormatByKey("pbn"), &WebpbnXmlFormat());
    EXPECT_EQ(FindFormatByKey("bmp"), nullptr);

    TempDir dir;
    auto cw = FourByThreeCrossword();
    ASSERT_TRUE(WriteCrosswordFile(*cw, dir.File("noext"), nullptr));
    Puzzle puzzle;
    const PuzzleLoadOutcome outcome = LoadPuzzleFile(dir.File("noext"), nullptr, puzzle);
    EXPECT_EQ(outcome.status, LoadStatus::Ok);
    EXPECT_EQ(outcome.format, &NmgFormat());
}

TEST(PuzzleFiles, AFailedOpenLeavesThePuzzleAsItWas) {
    TempDir dir;
    Puzzle puzzle;
    puzzle.crossword = FourByThreeCrossword();
    CCrossword* const before = puzzle.crossword.get();
    puzzle.info.title = "kept";

    WriteText(dir.File("bad.non"), "width 2\n");
    PuzzleLoadOutcome outcome = LoadPuzzleFile(dir.File("bad.non"), nullptr, puzzle);
    EXPECT_EQ(outcome.status, LoadStatus::BadFormat);
    EXPECT_EQ(outcome.fault, ReadFault(FormatNoticeKind::NonNoHeight, "bad.non", 1));

    outcome = LoadPuzzleFile(dir.File("missing.xml"), nullptr, puzzle);
    EXPECT_EQ(outcome.status, LoadStatus::FileError);
    EXPECT_EQ(outcome.notice.kind, NoticeKind::FileReadFailed);
    EXPECT_EQ(outcome.notice.path, dir.File("missing.xml"));

    WriteBytes(dir.File("bad.nmg"), std::vector<std::uint8_t>(74, 0));
    outcome = LoadPuzzleFile(dir.File("bad.nmg"), nullptr, puzzle);
    EXPECT_EQ(outcome.status, LoadStatus::BadFormat);
    EXPECT_EQ(outcome.notice.kind, NoticeKind::FileNotCrossword);

    EXPECT_EQ(puzzle.crossword.get(), before);
    EXPECT_EQ(puzzle.info.title, "kept");
}

TEST(PuzzleFiles, FilesAbove16MegabytesAreRefused) {
    TempDir dir;
    std::string text = "width 1\nheight 1\nrows\n1\ncolumns\n1\n";
    WriteText(dir.File("ok.non"), text + std::string(MAX_PUZZLE_FILE_BYTES - text.size(), '\n'));
    Puzzle puzzle;
    EXPECT_EQ(LoadPuzzleFile(dir.File("ok.non"), nullptr, puzzle).status, LoadStatus::Ok);
    WriteText(dir.File("big.non"),
              text + std::string(MAX_PUZZLE_FILE_BYTES + 1 - text.size(), '\n'));
    const PuzzleLoadOutcome outcome = LoadPuzzleFile(dir.File("big.non"), nullptr, puzzle);
    EXPECT_EQ(outcome.status, LoadStatus::BadFormat);
    EXPECT_EQ(outcome.fault, ReadFault(FormatNoticeKind::FileTooLarge, "big.non", 0));
}

TEST(PuzzleFiles, AGivenFormatOverridesTheExtension) {
    TempDir dir;
    WriteText(dir.File("puzzle.txt"), "1 1\n1\n1\n");
    Puzzle puzzle;
    const PuzzleLoadOutcome outcome = LoadPuzzleFile(dir.File("puzzle.txt"), &NinFormat(), puzzle);
    ASSERT_EQ(outcome.status, LoadStatus::Ok) << FormatNoticeText(outcome.fault);
    EXPECT_EQ(puzzle.crossword->m_nCols, 1);
}

TEST(PuzzleFiles, SavingWritesThroughTheAtomicSaveAndNamesWhatIsLeftOut) {
    TempDir dir;
    auto cw = FourByThreeCrossword();
    cw->m_cells[0][0] = CELL_CROSS;
    cw->m_colClues[0][0].count |= CLUE_CROSSED;
    const PuzzleInfo info{"T", "A", "C"};

    PuzzleSaveOutcome saved =
        SavePuzzleFile(dir.File("a.g"), OlsakFormat(), *cw, info, CellMeaning::Progress);
    ASSERT_TRUE(saved.ok) << FormatNoticeText(saved.refusal);
    EXPECT_EQ(saved.dropped,
              (std::vector<FormatLoss>{FormatLoss::CrossedNumbers, FormatLoss::Details,
                                       FormatLoss::SolvingCells}));
    saved = SavePuzzleFile(dir.File("a.xml"), WebpbnXmlFormat(), *cw, info, CellMeaning::Progress);
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.dropped, std::vector<FormatLoss>{FormatLoss::CrossedNumbers});

    saved = SavePuzzleFile(dir.File("a.nin"), NinFormat(), *cw, info, CellMeaning::Progress);
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.refusal, Refusal(FormatNoticeKind::ReadOnlyFormat, "a.nin", {".nin"}));
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"a.g", "a.xml"}));

    saved = SavePuzzleFile(dir.Path() + "/no/such/folder.xml", WebpbnXmlFormat(), *cw, info,
                           CellMeaning::Progress);
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.notice.kind, NoticeKind::FileSaveFailed);
}

TEST(PuzzleFiles, FormatsRefuseWhatTheyCannotHoldAndWriteNothing) {
    TempDir dir;
    auto cw = FourByThreeCrossword();
    cw->m_colors[0] = MakeRgb(250, 240, 200);
    PuzzleSaveOutcome saved =
        SavePuzzleFile(dir.File("a.non"), NonFormat(), *cw, {}, CellMeaning::Progress);
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.refusal, Refusal(FormatNoticeKind::NoBackground, "a.non", {".non"}));
    EXPECT_TRUE(SavePuzzleFile(dir.File("a.g"), OlsakFormat(), *cw, {}, CellMeaning::Progress).ok);

    cw->m_rowClues[0][0].color = 5; // not in the two-colour palette
    saved = SavePuzzleFile(dir.File("b.xml"), WebpbnXmlFormat(), *cw, {}, CellMeaning::Picture);
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.refusal,
              Refusal(FormatNoticeKind::RowClueWithoutColor, "b.xml", {"1", "1", "webpbn XML"}));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"a.g"});
}

TEST(PuzzleFiles, ABarePictureIsWrittenWithTheCluesItShows) {
    TempDir dir;
    auto cw = MakeBlank(3, 1, 0, 0, 2);
    SetRowCells(*cw, 0, "1.1");
    ASSERT_TRUE(SavePuzzleFile(dir.File("p.non"), NonFormat(), *cw, {}, CellMeaning::Picture).ok);
    Puzzle puzzle;
    ASSERT_EQ(LoadPuzzleFile(dir.File("p.non"), nullptr, puzzle).status, LoadStatus::Ok);
    EXPECT_EQ(puzzle.crossword->m_nLeftDepth, 2);
    EXPECT_EQ(puzzle.crossword->m_rowClues[0][1], (ClueEntry{1, 1}));
    EXPECT_TRUE(puzzle.cellsArePicture);

    // A run too long for a clue cannot be written as one.
    auto wide = MakeBlank(200, 1, 0, 0, 2);
    std::fill(wide->m_cells.Data().begin(), wide->m_cells.Data().end(), 1);
    const PuzzleSaveOutcome saved =
        SavePuzzleFile(dir.File("w.non"), NonFormat(), *wide, {}, CellMeaning::Picture);
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.refusal, Refusal(FormatNoticeKind::GoalRunTooLong, "w.non", {"200", "127"}));
}

} // namespace
