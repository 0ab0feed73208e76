#include "solver/crossword_cnf.h"

#include "model/crossword_types.h"
#include "solver/search_grid.h"

#include <algorithm>
#include <bit>

namespace celvo {

namespace {

// The cell as the placement sweeps read it: settled cells as they are, the rest open.
std::uint8_t SweepCell(CellMask mask) {
    if (mask == BACKGROUND_BIT)
        return CELL_CROSS;
    if (mask != 0 && (mask & (mask - 1)) == 0)
        return std::uint8_t(std::countr_zero(mask));
    return CELL_EMPTY;
}

class CLiteralCounter : public IClauseSink {
public:
    void AddClause(std::span<const int> literals) override { m_count += literals.size() + 1; }
    std::uint64_t Count() const { return m_count; }

private:
    std::uint64_t m_count = 0;
};

} // namespace

CCrosswordCnf::CCrosswordCnf(const CSearchGrid& grid, bool coverVariables)
    : m_grid(grid), m_coverVariables(coverVariables) {
    const int cells = grid.CellCount();
    m_domains = grid.Masks();
    m_cellVariable.assign(std::size_t(cells), 0);
    for (int cell = 0; cell < cells; ++cell) {
        const int values = std::popcount(unsigned(m_domains[cell]));
        if (values >= 2) {
            m_cellVariable[cell] = m_nVariables + 1;
            m_nVariables += values == 2 ? 1 : values;
        }
    }

    std::uint8_t sweep[MAX_LINE_LENGTH];
    int left[MAX_LINE_LENGTH], right[MAX_LINE_LENGTH];
    for (int line = 0; line < grid.LineCount(); ++line) {
        m_first.push_back(std::uint32_t(m_ranges.size()));
        const int length = grid.LineLength(line);
        for (int position = 0; position < length; ++position)
            sweep[position] = SweepCell(m_domains[grid.LineCell(line, position)]);
        const std::span<const LineRun> runs = grid.Runs(line);
        const std::span<const std::uint8_t> cellsOfLine(sweep, std::size_t(length));
        const bool room = !grid.HasHole(line) && FindLeftmostPlacement(cellsOfLine, runs, left) &&
                          FindRightmostPlacement(cellsOfLine, runs, right);
        m_noRoom.push_back(!room);
        for (std::size_t run = 0; run < runs.size(); ++run) {
            RunRange range;
            if (room) {
                range.first = left[run];
                range.last = right[run];
            }
            if (range.last > range.first) {
                range.variable = m_nVariables + 1;
                m_nVariables += range.last - range.first;
            }
            if (room && coverVariables) {
                range.cover = m_nVariables + 1;
                m_nVariables += range.last - range.first + runs[run].length;
            }
            m_ranges.push_back(range);
        }
    }
    m_first.push_back(std::uint32_t(m_ranges.size()));
}

int CCrosswordCnf::ValueLiteral(int cell, int value) const {
    const CellMask domain = m_domains[cell];
    const CellMask bit = ColorBit(value);
    if ((domain & bit) == 0)
        return FALSE_LITERAL;
    const int values = std::popcount(unsigned(domain));
    if (values == 1)
        return TRUE_LITERAL;
    const int below = std::popcount(unsigned(domain & (bit - 1)));
    if (values == 2)
        return below == 0 ? -m_cellVariable[cell] : m_cellVariable[cell];
    return m_cellVariable[cell] + below;
}

int CCrosswordCnf::StartsBy(int line, int run, int position) const {
    if (run >= int(m_first[line + 1] - m_first[line]))
        return FALSE_LITERAL;
    const RunRange& range = m_ranges[m_first[line] + run];
    if (position < range.first)
        return FALSE_LITERAL;
    if (position >= range.last)
        return TRUE_LITERAL;
    return range.variable + (position - range.first);
}

int CCrosswordCnf::Covers(int line, int run, int position) const {
    const int length = m_grid.Runs(line)[std::size_t(run)].length;
    const int started = StartsBy(line, run, position);
    const int ended = StartsBy(line, run, position - length);
    if (started == FALSE_LITERAL || ended == TRUE_LITERAL)
        return FALSE_LITERAL;
    if (started == TRUE_LITERAL && ended == FALSE_LITERAL)
        return TRUE_LITERAL;
    const RunRange& range = m_ranges[m_first[line] + run];
    return range.cover + (position - range.first);
}

void CCrosswordCnf::Add(IClauseSink& sink, std::initializer_list<int> literals) {
    int folded[8];
    int count = 0;
    for (const int literal : literals) {
        if (literal == TRUE_LITERAL)
            return;
        if (literal != FALSE_LITERAL)
            folded[count++] = literal;
    }
    sink.AddClause(std::span<const int>(folded, std::size_t(count)));
}

void CCrosswordCnf::Emit(IClauseSink& sink) const {
    for (int cell = 0; cell < CellCount(); ++cell)
        EmitCell(cell, sink);
    for (int line = 0; line < m_grid.LineCount(); ++line) {
        EmitLine(line, sink);
        if (m_coverVariables && !m_noRoom[line])
            EmitCovers(line, sink);
    }
}

void CCrosswordCnf::EmitCovers(int line, IClauseSink& sink) const {
    const std::span<const LineRun> runs = m_grid.Runs(line);
    const int length = m_grid.LineLength(line);
    const int count = int(runs.size());
    for (int run = 0; run < count; ++run) {
        const RunRange& range = m_ranges[m_first[line] + run];
        const int runLength = runs[run].length;
        for (int x = range.first; x < range.last + runLength; ++x) {
            const int covers = Covers(line, run, x);
            if (covers == TRUE_LITERAL || covers == FALSE_LITERAL)
                continue;
            const int started = StartsBy(line, run, x);
            const int ended = StartsBy(line, run, x - runLength);
            Add(sink, {-covers, started});
            Add(sink, {-covers, -ended});
            Add(sink, {-started, ended, covers});
            Add(sink, {-covers, ValueLiteral(m_grid.LineCell(line, x), runs[run].color)});
        }
    }
    // A cell of a picture colour is covered by a run of that colour.
    std::vector<int> clause;
    for (int x = 0; x < length; ++x) {
        const int cell = m_grid.LineCell(line, x);
        const CellMask domain = m_domains[cell];
        if ((domain & (domain - 1)) == 0)
            continue;
        for (int value = 1; value < 16; ++value) {
            if ((domain & ColorBit(value)) == 0)
                continue;
            clause.assign(1, -ValueLiteral(cell, value));
            bool holds = false;
            for (int run = 0; run < count && !holds; ++run) {
                const RunRange& range = m_ranges[m_first[line] + run];
                if (runs[run].color != value || x < range.first ||
                    x >= range.last + runs[run].length)
                    continue;
                const int covers = Covers(line, run, x);
                holds = covers == TRUE_LITERAL;
                if (covers != FALSE_LITERAL)
                    clause.push_back(covers);
            }
            if (!holds)
                sink.AddClause(clause);
        }
    }
}

std::uint64_t CCrosswordCnf::LiteralCount() const {
    CLiteralCounter counter;
    Emit(counter);
    return counter.Count();
}

void CCrosswordCnf::EmitCell(int cell, IClauseSink& sink) const {
    const CellMask domain = m_domains[cell];
    const int values = std::popcount(unsigned(domain));
    if (values == 0) {
        sink.AddClause({});
        return;
    }
    if (values <= 2)
        return;
    // Exactly one value: at least one, and no two.
    std::vector<int> all;
    for (int value = 0; value < 16; ++value) {
        if (domain & ColorBit(value))
            all.push_back(ValueLiteral(cell, value));
    }
    sink.AddClause(all);
    for (std::size_t a = 0; a < all.size(); ++a) {
        for (std::size_t b = a + 1; b < all.size(); ++b)
            Add(sink, {-all[a], -all[b]});
    }
}

void CCrosswordCnf::EmitLine(int line, IClauseSink& sink) const {
    if (m_noRoom[line]) {
        sink.AddClause({});
        return;
    }
    const std::span<const LineRun> runs = m_grid.Runs(line);
    const int length = m_grid.LineLength(line);
    const int count = int(runs.size());
    auto cellIs = [&](int position, int value) {
        return ValueLiteral(m_grid.LineCell(line, position), value);
    };
    if (count == 0) {
        for (int position = 0; position < length; ++position)
            Add(sink, {cellIs(position, 0)});
        return;
    }
    for (int run = 0; run < count; ++run) {
        const RunRange& range = m_ranges[m_first[line] + run];
        const int runLength = runs[run].length;
        // Starting by p means starting by p + 1.
        for (int p = range.first; p + 1 < range.last; ++p)
            Add(sink, {-StartsBy(line, run, p), StartsBy(line, run, p + 1)});
        // The next run starts after this one's end and its gap.
        if (run + 1 < count) {
            const RunRange& next = m_ranges[m_first[line] + run + 1];
            const int gap = runs[run + 1].color == runs[run].color ? 1 : 0;
            for (int p = next.first; p < next.last; ++p) {
                Add(sink, {-StartsBy(line, run + 1, p), StartsBy(line, run, p - runLength - gap)});
            }
        }
        // A cell the run covers has its colour.
        for (int x = range.first; x < range.last + runLength; ++x) {
            Add(sink, {-StartsBy(line, run, x), StartsBy(line, run, x - runLength),
                       cellIs(x, runs[run].color)});
        }
        // A cell after this run's end and before the next run's start is background.
        const int nextLast = run + 1 < count ? m_ranges[m_first[line] + run + 1].last : length;
        for (int x = range.first + runLength; x < std::min(nextLast, length); ++x) {
            Add(sink, {-StartsBy(line, run, x), StartsBy(line, run + 1, x),
                       -StartsBy(line, run, x - runLength), cellIs(x, 0)});
        }
    }
    // A cell before the first run's start is background.
    for (int x = 0; x < m_ranges[m_first[line]].last; ++x)
        Add(sink, {StartsBy(line, 0, x), cellIs(x, 0)});
}

} // namespace celvo
