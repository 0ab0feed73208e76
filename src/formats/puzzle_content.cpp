#include "formats/puzzle_content.h"

#include "formats/format_text.h"

#include <algorithm>
#include <array>

namespace celvo {

namespace {

constexpr COLORREF WHITE = MakeRgb(255, 255, 255);

FormatNotice CheckLines(const std::vector<ClueLine>& lines, std::size_t expected, bool rows,
                        int colors) {
    if (lines.size() != expected)
        return Fault(rows ? FormatNoticeKind::RowCluesCount : FormatNoticeKind::ColumnCluesCount,
                     {std::to_string(lines.size()), std::to_string(expected)});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto at = [&](FormatNotice fault) {
            fault.side = rows ? FormatSide::Row : FormatSide::Column;
            fault.sideLine = int(i + 1);
            return fault;
        };
        if (lines[i].size() > MAX_GRID_SIZE)
            return at(TooManyRuns(lines[i].size()));
        for (const ClueRun& run : lines[i]) {
            if (run.length < 1 || run.length > MAX_RUN_LENGTH)
                return at(RunTooLong(std::to_string(run.length)));
            if (run.color < 1 || run.color >= colors)
                return at(Fault(FormatNoticeKind::ClueColor));
        }
    }
    return {};
}

// The longest run of one colour in any row or column of the goal.
int LongestGoalRun(const std::vector<std::uint8_t>& goal, int width, int height) {
    int longest = 0;
    auto scan = [&](int count, int length, auto cellAt) {
        for (int line = 0; line < count; ++line) {
            int run = 0;
            std::uint8_t current = CELL_EMPTY;
            for (int i = 0; i < length; ++i) {
                const std::uint8_t v = cellAt(line, i);
                run = v == current ? run + 1 : 1;
                current = v;
                if (v != CELL_EMPTY)
                    longest = std::max(longest, run);
            }
        }
    };
    scan(height, width, [&](int r, int c) { return goal[std::size_t(r) * width + c]; });
    scan(width, height, [&](int c, int r) { return goal[std::size_t(r) * width + c]; });
    return longest;
}

FormatNotice GoalRunTooLong(int length) {
    return Fault(FormatNoticeKind::GoalRunTooLong,
                 {std::to_string(length), std::to_string(MAX_RUN_LENGTH)});
}

// The runs of each row and column of a goal picture, without the clamp of the clue calculation.
void LinesFromGoal(const std::vector<std::uint8_t>& goal, int width, int height,
                   std::vector<ClueLine>& rows, std::vector<ClueLine>& columns) {
    auto runsOf = [](int length, auto cellAt) {
        ClueLine line;
        for (int i = 0; i < length;) {
            const std::uint8_t v = cellAt(i);
            int j = i + 1;
            while (j < length && cellAt(j) == v)
                ++j;
            if (v != CELL_EMPTY)
                line.push_back({j - i, v});
            i = j;
        }
        return line;
    };
    rows.clear();
    columns.clear();
    for (int r = 0; r < height; ++r)
        rows.push_back(runsOf(width, [&](int c) { return goal[std::size_t(r) * width + c]; }));
    for (int c = 0; c < width; ++c)
        columns.push_back(runsOf(height, [&](int r) { return goal[std::size_t(r) * width + c]; }));
}

void FillTable(const std::vector<ClueLine>& lines, int depth, CellGrid<ClueEntry>& table) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ClueEntry* slots = table[i];
        const std::size_t first = std::size_t(depth) - lines[i].size();
        for (std::size_t k = 0; k < lines[i].size(); ++k)
            slots[first + k] = {std::uint8_t(lines[i][k].length), lines[i][k].color};
    }
}

std::vector<ClueLine> LinesOf(const CellGrid<ClueEntry>& table, std::size_t count,
                              std::size_t depth) {
    std::vector<ClueLine> lines(count);
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t s = 0; s < depth; ++s) {
            const ClueEntry& e = table[i][s];
            if (e.IsFilled())
                lines[i].push_back({e.Length(), e.color});
        }
    return lines;
}

bool AnyCell(const CCrossword& cw, bool (*test)(std::uint8_t)) {
    const auto& cells = cw.m_cells.Data();
    return std::any_of(cells.begin(), cells.end(), test);
}

} // namespace

FormatNotice BuildPuzzle(const PuzzleContent& content, Puzzle& puzzle) {
    using Kind = FormatNoticeKind;
    const int w = content.width, h = content.height;
    if (w < 1 || h < 1 || w > MAX_GRID_SIZE || h > MAX_GRID_SIZE)
        return Fault(Kind::GridSize, {std::to_string(w), std::to_string(h)});
    const int colors = int(content.colors.size());
    if (colors < 2 || colors > MAX_COLORS)
        return Fault(Kind::ColorCount, {std::to_string(colors)});
    for (const std::string* text :
         {&content.info.title, &content.info.author, &content.info.copyright})
        if (!IsUtf8(*text))
            return Fault(Kind::DetailsNotUtf8);
    const std::size_t cellCount = std::size_t(w) * h;
    if (!content.goal.empty()) {
        if (content.goal.size() != cellCount)
            return Fault(Kind::GoalSize);
        for (std::uint8_t v : content.goal)
            if (v >= colors)
                return Fault(Kind::GoalColor);
    }
    if (!content.saved.empty()) {
        if (content.saved.size() != cellCount)
            return Fault(Kind::SavedSize);
        for (std::uint8_t v : content.saved)
            if (v >= colors && v != CELL_CROSS)
                return Fault(Kind::SavedColor);
    }
    if (content.hasClues) {
        if (FormatNotice fault = CheckLines(content.rows, std::size_t(h), true, colors);
            fault.kind != Kind::None)
            return fault;
        if (FormatNotice fault = CheckLines(content.columns, std::size_t(w), false, colors);
            fault.kind != Kind::None)
            return fault;
    } else if (content.goal.empty()) {
        return Fault(Kind::NoCluesNorGoal);
    } else if (const int longest = LongestGoalRun(content.goal, w, h); longest > MAX_RUN_LENGTH) {
        return GoalRunTooLong(longest);
    }

    std::array<COLORREF, MAX_COLORS> palette{};
    std::copy(content.colors.begin(), content.colors.end(), palette.begin());
    auto crossword = std::make_unique<CCrossword>(std::uint8_t(w), std::uint8_t(h), 0, 0,
                                                  std::uint8_t(colors), palette.data());
    if (!content.goal.empty())
        std::copy(content.goal.begin(), content.goal.end(), crossword->m_cells.Data().begin());
    else if (!content.saved.empty())
        std::copy(content.saved.begin(), content.saved.end(), crossword->m_cells.Data().begin());

    if (content.hasClues) {
        std::size_t left = 0, top = 0;
        for (const ClueLine& line : content.rows)
            left = std::max(left, line.size());
        for (const ClueLine& line : content.columns)
            top = std::max(top, line.size());
        // Clue slots on one side only are nothing the editor can make.
        if ((left == 0) != (top == 0))
            left = std::max<std::size_t>(left, 1), top = std::max<std::size_t>(top, 1);
        crossword->m_nLeftDepth = std::uint8_t(left);
        crossword->m_nTopDepth = std::uint8_t(top);
        crossword->m_rowClues = CellGrid<ClueEntry>(std::size_t(h), left);
        crossword->m_colClues = CellGrid<ClueEntry>(std::size_t(w), top);
        FillTable(content.rows, int(left), crossword->m_rowClues);
        FillTable(content.columns, int(top), crossword->m_colClues);
    } else {
        crossword->CalcClues();
    }
    const auto& cells = crossword->m_cells.Data();
    crossword->m_bBlank =
        std::all_of(cells.begin(), cells.end(), [](std::uint8_t v) { return v == CELL_EMPTY; });

    puzzle.crossword = std::move(crossword);
    puzzle.info = {NormalizedDetail(content.info.title), NormalizedDetail(content.info.author),
                   NormalizedDetail(content.info.copyright), content.info.kept};
    puzzle.cellsArePicture = !content.goal.empty();
    return {};
}

bool BuildPuzzleOrFail(const PuzzleContent& content, const ReadContext& context, Puzzle& puzzle,
                       FormatNotice& fault) {
    FormatNotice built = BuildPuzzle(content, puzzle);
    if (built.kind == FormatNoticeKind::None)
        return true;
    fault = FileFault(context, std::move(built));
    return false;
}

PuzzleContent ContentOf(const CCrossword& cw, const PuzzleInfo& info, CellMeaning cells) {
    PuzzleContent content;
    content.width = cw.m_nCols;
    content.height = cw.m_nRows;
    content.colors.assign(cw.m_colors.begin(), cw.m_colors.begin() + cw.m_nColors);
    content.hasClues = true;
    content.rows = LinesOf(cw.m_rowClues, cw.m_nRows, cw.m_nLeftDepth);
    content.columns = LinesOf(cw.m_colClues, cw.m_nCols, cw.m_nTopDepth);
    const auto& grid = cw.m_cells.Data();
    const bool blank =
        std::all_of(grid.begin(), grid.end(), [](std::uint8_t v) { return v == CELL_EMPTY; });
    if (cells == CellMeaning::Picture) {
        // A blank picture is no goal: the clues alone are the puzzle.
        if (!blank) {
            content.goal = grid;
            std::replace(content.goal.begin(), content.goal.end(), CELL_CROSS, CELL_EMPTY);
        }
        // A bare picture without clue slots is written with the clues it shows.
        if (cw.m_nLeftDepth == 0 && cw.m_nTopDepth == 0 && !content.goal.empty())
            LinesFromGoal(content.goal, content.width, content.height, content.rows,
                          content.columns);
    } else if (!blank) {
        content.saved = grid;
    }
    content.info = info;
    return content;
}

std::string ClueLinesText(const std::vector<ClueLine>& lines, std::string_view separator,
                          const std::function<std::string(std::uint8_t)>& tag,
                          std::string_view none) {
    std::string out;
    for (const ClueLine& line : lines) {
        if (line.empty())
            out += none;
        for (std::size_t k = 0; k < line.size(); ++k)
            out += (k ? std::string(separator) : std::string()) + std::to_string(line[k].length) +
                   tag(line[k].color);
        out += "\n";
    }
    return out;
}

WritePlan PlanFor(const CCrossword& cw, const PuzzleInfo& info, CellMeaning cells,
                  const FormatAbilities& abilities, std::string_view formatName) {
    using Kind = FormatNoticeKind;
    WritePlan plan;
    const std::string format(formatName);
    const int colors = cw.m_nColors;
    auto clueFault = [&](const CellGrid<ClueEntry>& table, int count, int depth,
                         Kind kind) -> FormatNotice {
        for (int i = 0; i < count; ++i)
            for (int s = 0; s < depth; ++s) {
                const ClueEntry& e = table[i][s];
                if (e.IsFilled() && (e.color < 1 || e.color >= colors))
                    return Fault(kind, {std::to_string(e.Length()), std::to_string(i + 1), format});
            }
        return {};
    };
    plan.refusal = clueFault(cw.m_rowClues, cw.m_nRows, cw.m_nLeftDepth, Kind::RowClueWithoutColor);
    if (!plan.Refused())
        plan.refusal =
            clueFault(cw.m_colClues, cw.m_nCols, cw.m_nTopDepth, Kind::ColumnClueWithoutColor);
    if (!plan.Refused())
        for (std::uint8_t v : cw.m_cells.Data())
            if (v != CELL_CROSS && v >= colors) {
                plan.refusal = Fault(Kind::CellColor);
                break;
            }
    if (!plan.Refused() && cells == CellMeaning::Picture && cw.m_nLeftDepth == 0 &&
        cw.m_nTopDepth == 0) {
        std::vector<std::uint8_t> goal = cw.m_cells.Data();
        std::replace(goal.begin(), goal.end(), CELL_CROSS, CELL_EMPTY);
        if (const int longest = LongestGoalRun(goal, cw.m_nCols, cw.m_nRows);
            longest > MAX_RUN_LENGTH)
            plan.refusal = GoalRunTooLong(longest);
    }
    if (!plan.Refused() && !abilities.background && cw.m_colors[0] != WHITE)
        plan.refusal = Fault(Kind::NoBackground, {format});
    if (plan.Refused())
        return plan;

    auto crossedOut = [](const CellGrid<ClueEntry>& table) {
        const auto& data = table.Data();
        return std::any_of(data.begin(), data.end(),
                           [](const ClueEntry& e) { return (e.count & CLUE_CROSSED) != 0; });
    };
    if (crossedOut(cw.m_rowClues) || crossedOut(cw.m_colClues))
        plan.dropped.push_back(FormatLoss::CrossedNumbers);
    if (!abilities.details && !info.IsEmpty())
        plan.dropped.push_back(FormatLoss::Details);
    if ((!info.kept.format.empty() && info.kept.format != abilities.keeps) ||
        !info.kept.unkept.empty())
        plan.dropped.push_back(FormatLoss::FileParts);
    const bool anyColour =
        AnyCell(cw, [](std::uint8_t v) { return v != CELL_EMPTY && v != CELL_CROSS; });
    const bool anyCross = AnyCell(cw, [](std::uint8_t v) { return v == CELL_CROSS; });
    if (cells == CellMeaning::Picture) {
        if (!abilities.goal && anyColour)
            plan.dropped.push_back(FormatLoss::Picture);
    } else if (!abilities.savedState && (anyColour || anyCross)) {
        plan.dropped.push_back(FormatLoss::SolvingCells);
    }
    return plan;
}

} // namespace celvo
