#include "model/undo_history.h"

#include "crossword_builders.h"
#include "model/crossword_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace celvo;

namespace {

// What the file would hold, the mode beside it: the document's whole state.
struct Saved {
    std::vector<std::uint8_t> file;
    bool editMode;
    bool operator==(const Saved&) const = default;
};

Saved Snapshot(const CCrossword& crossword, bool editMode) {
    auto copy = crossword.MakeCopy();
    copy->m_bBlank = crossword.m_bBlank;
    return {SerializeCrossword(*copy), editMode};
}

// A document as the history sees it: a crossword, a mode and the copy taken before a change.
struct Doc {
    std::unique_ptr<CCrossword> crossword;
    bool editMode = false;
    CUndoHistory history;

    explicit Doc(std::unique_ptr<CCrossword> start,
                 std::size_t maxBytes = CUndoHistory::DEFAULT_MAX_BYTES)
        : crossword(std::move(start)), history(maxBytes) {}

    // Runs `change` as one step; false when it changed nothing.
    bool Change(const std::string& name, const std::function<void(Doc&)>& change) {
        auto before = crossword->MakeCopy();
        before->m_bBlank = crossword->m_bBlank;
        const bool editBefore = editMode;
        change(*this);
        return history.Record(name, *before, editBefore, *crossword, editMode);
    }
    Saved State() const { return Snapshot(*crossword, editMode); }
};

void PaintRect(CCrossword& crossword, int left, int top, int right, int bottom,
               std::uint8_t value) {
    crossword.m_bBlank = 0;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            crossword.m_cells[r][c] = value;
}

struct StepKind {
    const char* name;
    std::function<void(Doc&)> change;
};

// One of each kind of change the window makes, on a 12 x 9 crossword with clues and a picture.
const std::vector<StepKind>& StepKinds() {
    static const std::vector<StepKind> kinds{
        {"stroke", [](Doc& d) { PaintRect(*d.crossword, 2, 1, 6, 4, 3); }},
        {"cross cells", [](Doc& d) { PaintRect(*d.crossword, 0, 0, 11, 0, CELL_CROSS); }},
        {"typed digit",
         [](Doc& d) {
             d.crossword->m_colClues[4][0] = {12, 2};
             d.crossword->m_rowClues[8][1] = {0, 0};
         }},
        {"cross out clues",
         [](Doc& d) {
             for (int s = 0; s < d.crossword->m_nLeftDepth; ++s)
                 d.crossword->m_rowClues[3][s].count |= CLUE_CROSSED;
         }},
        {"calculate numbers",
         [](Doc& d) {
             // Twelve runs in one row: the left depth grows.
             for (int c = 0; c < 12; ++c)
                 d.crossword->m_cells[3][c] = std::uint8_t(1 + c % 2);
             d.crossword->CalcClues();
         }},
        {"start editing",
         [](Doc& d) {
             d.editMode = true;
             d.crossword->ResetMarks(true, true);
         }},
        {"clear",
         [](Doc& d) {
             d.crossword->ResetMarks(true, false);
             std::fill(d.crossword->m_cells.Data().begin(), d.crossword->m_cells.Data().end(),
                       CELL_EMPTY);
         }},
        {"change size",
         [](Doc& d) {
             auto resized = std::make_unique<CCrossword>(7, 13, 2, 6, d.crossword->m_nColors,
                                                         d.crossword->m_colors.data());
             resized->m_cells[12][6] = 1;
             resized->m_bBlank = 0;
             d.crossword = std::move(resized);
         }},
        {"palette",
         [](Doc& d) {
             d.crossword->m_nColors = 3;
             d.crossword->m_colors[2] = MakeRgb(1, 2, 3);
             for (auto& cell : d.crossword->m_cells.Data())
                 if (cell >= 3 && cell != CELL_CROSS)
                     cell = 2;
         }},
    };
    return kinds;
}

std::unique_ptr<CCrossword> StartCrossword() {
    auto crossword =
        FromPicture({"..11..22..33", ".1111.22.333", "..11....3...", "............", "2222.1111.33",
                     "...3.3.3.3.3", "11..22..33..", ".1.2.3.1.2.3", "333333333333"},
                    4);
    crossword->m_cells[5][0] = CELL_CROSS;
    crossword->m_bBlank = 0;
    crossword->m_colClues[0][crossword->m_nTopDepth - 1].count |= CLUE_CROSSED;
    return crossword;
}

TEST(UndoHistory, EachKindOfStepUndoesAndRedoesToTheSameFileAndMode) {
    for (const StepKind& kind : StepKinds()) {
        SCOPED_TRACE(kind.name);
        Doc doc(StartCrossword());
        // An earlier step below it, so Undo must stop at the right place.
        ASSERT_TRUE(doc.Change("first", [](Doc& d) { PaintRect(*d.crossword, 0, 8, 0, 8, 1); }));
        const Saved before = doc.State();
        ASSERT_TRUE(doc.Change(kind.name, kind.change));
        const Saved after = doc.State();
        ASSERT_NE(before, after);
        EXPECT_EQ(doc.history.UndoName(), kind.name);

        EXPECT_NE(doc.history.Undo(doc.crossword, doc.editMode), UndoEffect::None);
        EXPECT_EQ(doc.State(), before);
        EXPECT_EQ(doc.history.RedoName(), kind.name);
        EXPECT_NE(doc.history.Redo(doc.crossword, doc.editMode), UndoEffect::None);
        EXPECT_EQ(doc.State(), after);
        // Twice over, as the steps must survive being applied.
        doc.history.Undo(doc.crossword, doc.editMode);
        EXPECT_EQ(doc.State(), before);
        doc.history.Redo(doc.crossword, doc.editMode);
        EXPECT_EQ(doc.State(), after);
        EXPECT_FALSE(doc.history.CanRedo());
    }
}

TEST(UndoHistory, OnlySizeAndPaletteChangesReplaceTheCrossword) {
    for (const StepKind& kind : StepKinds()) {
        SCOPED_TRACE(kind.name);
        Doc doc(StartCrossword());
        ASSERT_TRUE(doc.Change(kind.name, kind.change));
        const std::string name = kind.name;
        const bool reshapes =
            name == "change size" || name == "palette" || name == "calculate numbers";
        EXPECT_EQ(doc.history.Undo(doc.crossword, doc.editMode),
                  reshapes ? UndoEffect::Replaced : UndoEffect::Changed);
    }
}

// What a step changed, for the view to redraw no more than that.
TEST(UndoHistory, TheExtentOfAStepIsTheRectangleOfItsCellsAndWhetherCluesChanged) {
    Doc doc(StartCrossword());
    ASSERT_TRUE(doc.Change("stroke", [](Doc& d) { PaintRect(*d.crossword, 2, 1, 6, 4, 3); }));
    ASSERT_TRUE(doc.Change("two cells", [](Doc& d) {
        d.crossword->m_cells[2][11] = CELL_CROSS;
        d.crossword->m_cells[3][0] = CELL_CROSS;
    }));
    ASSERT_TRUE(doc.Change("clue", [](Doc& d) { d.crossword->m_colClues[4][0] = {12, 2}; }));
    auto extent = [&] {
        const StepExtent& e = doc.history.LastExtent();
        return std::vector<int>{e.cells, e.left, e.top, e.right, e.bottom, e.clues};
    };
    doc.history.Undo(doc.crossword, doc.editMode);
    EXPECT_EQ(extent(), (std::vector<int>{0, 0, 0, -1, -1, 1}));
    // Cells far apart on two rows: the rectangle around both.
    doc.history.Undo(doc.crossword, doc.editMode);
    EXPECT_EQ(extent(), (std::vector<int>{1, 0, 2, 11, 3, 0}));
    doc.history.Undo(doc.crossword, doc.editMode);
    EXPECT_EQ(extent(), (std::vector<int>{1, 2, 1, 6, 4, 0}));
    doc.history.Redo(doc.crossword, doc.editMode);
    EXPECT_EQ(extent(), (std::vector<int>{1, 2, 1, 6, 4, 0}));
}

TEST(UndoHistory, AChangeOfNothingIsNoStepAndUndoWithoutStepsDoesNothing) {
    Doc doc(StartCrossword());
    const Saved start = doc.State();
    EXPECT_FALSE(doc.Change("nothing", [](Doc&) {}));
    // Painting cells with the colours they have is no change either.
    EXPECT_FALSE(doc.Change("same", [](Doc& d) { PaintRect(*d.crossword, 0, 8, 11, 8, 3); }));
    EXPECT_FALSE(doc.history.CanUndo());
    EXPECT_EQ(doc.history.Undo(doc.crossword, doc.editMode), UndoEffect::None);
    EXPECT_EQ(doc.history.Redo(doc.crossword, doc.editMode), UndoEffect::None);
    EXPECT_EQ(doc.State(), start);
    EXPECT_EQ(doc.history.UndoName(), "");
}

// Strokes, undos and redos at random: the end must be the file that the strokes left standing
// give when replayed alone on the start.
TEST(UndoHistory, RandomStrokesAndUndosEndInTheFileOfTheSurvivingStrokes) {
    struct Stroke {
        int left, top, right, bottom;
        std::uint8_t value;
    };
    std::mt19937 rng(20);
    for (int round = 0; round < 20; ++round) {
        Doc doc(StartCrossword());
        std::vector<Stroke> done, undone;
        for (int action = 0; action < 200; ++action) {
            const int pick = int(rng() % 10);
            if (pick < 3 && !done.empty()) {
                ASSERT_EQ(doc.history.Undo(doc.crossword, doc.editMode), UndoEffect::Changed);
                undone.push_back(done.back());
                done.pop_back();
            } else if (pick < 4 && !undone.empty()) {
                ASSERT_EQ(doc.history.Redo(doc.crossword, doc.editMode), UndoEffect::Changed);
                done.push_back(undone.back());
                undone.pop_back();
            } else {
                const int c1 = int(rng() % 12), c2 = int(rng() % 12);
                const int r1 = int(rng() % 9), r2 = int(rng() % 9);
                const std::uint8_t values[] = {0, 1, 2, 3, CELL_CROSS};
                const Stroke s{std::min(c1, c2), std::min(r1, r2), std::max(c1, c2),
                               std::max(r1, r2), values[rng() % 5]};
                if (doc.Change("stroke", [&](Doc& d) {
                        PaintRect(*d.crossword, s.left, s.top, s.right, s.bottom, s.value);
                    })) {
                    done.push_back(s);
                    undone.clear();
                }
            }
            ASSERT_EQ(doc.history.CanUndo(), !done.empty());
            ASSERT_EQ(doc.history.CanRedo(), !undone.empty());
        }
        auto replay = StartCrossword();
        for (const Stroke& s : done)
            PaintRect(*replay, s.left, s.top, s.right, s.bottom, s.value);
        EXPECT_EQ(doc.State(), Snapshot(*replay, false)) << "round " << round;
    }
}

TEST(UndoHistory, TheSavedMarkerFollowsTheStack) {
    Doc doc(StartCrossword());
    EXPECT_TRUE(doc.history.IsAtSaved()); // a fresh stack stands at the file as opened
    auto stroke = [&](int column) {
        ASSERT_TRUE(doc.Change("stroke", [column](Doc& d) {
            PaintRect(*d.crossword, column, 3, column, 3, CELL_CROSS);
        }));
    };
    stroke(0);
    EXPECT_FALSE(doc.history.IsAtSaved());
    doc.history.MarkSaved();
    stroke(1);
    EXPECT_FALSE(doc.history.IsAtSaved());
    doc.history.Undo(doc.crossword, doc.editMode);
    EXPECT_TRUE(doc.history.IsAtSaved());
    doc.history.Undo(doc.crossword, doc.editMode);
    EXPECT_FALSE(doc.history.IsAtSaved());
    doc.history.Redo(doc.crossword, doc.editMode);
    EXPECT_TRUE(doc.history.IsAtSaved());

    // A new step after undoing past the saved state cuts it off for good.
    doc.history.Undo(doc.crossword, doc.editMode);
    stroke(2);
    doc.history.Undo(doc.crossword, doc.editMode);
    EXPECT_FALSE(doc.history.IsAtSaved());
    EXPECT_FALSE(doc.history.CanUndo());

    doc.history.Clear();
    EXPECT_TRUE(doc.history.IsAtSaved());
}

// The saved state stays reachable while the step after it is kept: undoing every kept step
// returns to it. Once that step goes too, the saved state is gone.
TEST(UndoHistory, TheSavedStateBeforeTheOldestKeptStepIsStillTheSavedState) {
    auto fill = [](std::uint8_t value) {
        return [value](Doc& d) { PaintRect(*d.crossword, 0, 0, 11, 8, value); };
    };
    // Every step below recolours every cell, so all take the same room.
    auto start = [] {
        auto crossword = StartCrossword();
        PaintRect(*crossword, 0, 0, 11, 8, 3);
        return crossword;
    };
    std::size_t stepBytes = 0;
    {
        Doc probe(start());
        ASSERT_TRUE(probe.Change("fill", fill(1)));
        stepBytes = probe.history.MemoryUsed();
    }
    // Room for two such steps, not three.
    Doc doc(start(), stepBytes * 5 / 2);
    ASSERT_TRUE(doc.Change("a", fill(1)));
    doc.history.MarkSaved();
    const Saved saved = doc.State();
    ASSERT_TRUE(doc.Change("b", fill(2)));
    ASSERT_TRUE(doc.Change("c", fill(3)));
    ASSERT_EQ(doc.history.StepCount(), 2u) << "step a was dropped";
    ASSERT_EQ(doc.history.UndoName(), "c");
    doc.history.Undo(doc.crossword, doc.editMode);
    EXPECT_FALSE(doc.history.IsAtSaved());
    doc.history.Undo(doc.crossword, doc.editMode);
    EXPECT_FALSE(doc.history.CanUndo());
    EXPECT_EQ(doc.State(), saved);
    EXPECT_TRUE(doc.history.IsAtSaved());

    // Redo both, then one more step drops b, the step that led away from the saved state.
    doc.history.Redo(doc.crossword, doc.editMode);
    doc.history.Redo(doc.crossword, doc.editMode);
    ASSERT_TRUE(doc.Change("d", fill(1)));
    ASSERT_EQ(doc.history.StepCount(), 2u);
    doc.history.Undo(doc.crossword, doc.editMode);
    doc.history.Undo(doc.crossword, doc.editMode);
    EXPECT_FALSE(doc.history.CanUndo());
    EXPECT_FALSE(doc.history.IsAtSaved());
}

TEST(UndoHistory, ThousandsOfSmallStepsAreKeptAndBigOnesStayWithinTheMemoryBound) {
    auto big = LargestGridPicture();
    big->CalcClues();
    Doc doc(std::move(big));
    for (int i = 0; i < 3000; ++i) {
        const int c = i % 255, r = (i / 255) % 255;
        ASSERT_TRUE(doc.Change("cell", [c, r, i](Doc& d) {
            d.crossword->m_cells[r][c] = std::uint8_t(1 + i % 2 + (d.crossword->m_cells[r][c] & 1));
        }));
    }
    EXPECT_EQ(doc.history.StepCount(), 3000u);
    EXPECT_LE(doc.history.MemoryUsed(), CUndoHistory::DEFAULT_MAX_BYTES);

    // Whole-grid changes of 255 x 255: the oldest go so the rest fits in 64 MB; the newest can
    // be taken back all the way to the state before the oldest one kept.
    std::vector<Saved> states;
    for (int i = 0; i < 600; ++i) {
        states.push_back(doc.State());
        ASSERT_TRUE(doc.Change("clear", [i](Doc& d) {
            std::fill(d.crossword->m_cells.Data().begin(), d.crossword->m_cells.Data().end(),
                      std::uint8_t(i % 2 == 0 ? CELL_CROSS : 1 + i % 15));
        }));
        ASSERT_LE(doc.history.MemoryUsed(), CUndoHistory::DEFAULT_MAX_BYTES);
    }
    const std::size_t kept = doc.history.StepCount();
    EXPECT_LT(kept, 600u);
    EXPECT_GT(kept, 400u); // each is about 130 KB of cells
    for (std::size_t i = 0; i < kept; ++i)
        ASSERT_EQ(doc.history.Undo(doc.crossword, doc.editMode), UndoEffect::Changed);
    EXPECT_FALSE(doc.history.CanUndo());
    EXPECT_EQ(doc.State(), states[states.size() - kept]);
}

TEST(UndoHistory, ANewStepBiggerThanTheBoundStillStaysAsTheOnlyOne) {
    Doc doc(StartCrossword(), 64);
    ASSERT_TRUE(doc.Change("a", [](Doc& d) { PaintRect(*d.crossword, 0, 0, 11, 8, 1); }));
    ASSERT_TRUE(doc.Change("b", [](Doc& d) { PaintRect(*d.crossword, 0, 0, 11, 8, 2); }));
    EXPECT_EQ(doc.history.StepCount(), 1u);
    EXPECT_EQ(doc.history.UndoName(), "b");
}

} // namespace
