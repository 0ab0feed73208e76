#pragma once

#include "solver/exact_line_solver.h"

#include <climits>
#include <cstdint>
#include <span>
#include <vector>

namespace celvo {

class CSearchGrid;

// Takes the clauses of an encoding one at a time.
class IClauseSink {
public:
    virtual ~IClauseSink() = default;
    virtual void AddClause(std::span<const int> literals) = 0;
};

// The crossword as a formula in conjunctive normal form whose models are exactly its solutions
// that keep the grid's sets as they stood when the formula was made.
//
// Every cell has a literal per value of its set: none for a settled cell, one variable for two
// values (true: the higher one), one variable per value with "exactly one" clauses for more.
// Every run has an order encoding of its start: variable (j, p) says "run j starts at p or
// before", for p from the run's leftmost to its rightmost start in the grid (outside that
// range the answer is known). The clauses say that those variables only grow with p, that each
// run starts after the previous one with its gap, that a cell a run covers has the run's colour
// and that a cell no run covers is background. The learned clauses of a solver stay valid for
// every question asked under assumptions about the cells, which is what makes the formula pay:
// each check of the search starts from all that the checks before it learned.
class CCrosswordCnf {
public:
    // Literals that are constants; they never reach a sink.
    static constexpr int TRUE_LITERAL = INT_MAX;
    static constexpr int FALSE_LITERAL = -INT_MAX;

    // With `coverVariables`, every place a run may cover gets a variable of its own ("run j
    // covers cell x") and every open cell with a picture colour a clause "some run of this colour
    // covers me", so that a cell's colour points the solver straight at the runs that may give it.
    explicit CCrosswordCnf(const CSearchGrid& grid, bool coverVariables = false);

    int VariableCount() const { return m_nVariables; }
    int CellCount() const { return int(m_domains.size()); }
    // The cell's set when the formula was made.
    CellMask Domain(int cell) const { return m_domains[cell]; }
    // True exactly when `cell` has `value` (a value index, 0 for background): a variable, its
    // negation, or a constant when the set held one value or did not hold it.
    int ValueLiteral(int cell, int value) const;

    // Sends every clause to `sink`; an empty clause when some line fits no arrangement.
    void Emit(IClauseSink& sink) const;
    // Literals of all clauses together, to judge the formula's size before it is made.
    std::uint64_t LiteralCount() const;

private:
    struct RunRange {
        int first = 0;    // leftmost start
        int last = 0;     // rightmost start
        int variable = 0; // variable of "starts at `first` or before" (none when first == last)
        int cover = 0;    // variable of "covers `first`", then the cells after it (0: none)
    };

    // "Run `run` of `line` starts at `position` or before", folded to a constant outside its
    // range (and for the run after the last one, which never starts).
    int StartsBy(int line, int run, int position) const;
    void EmitLine(int line, IClauseSink& sink) const;
    void EmitCell(int cell, IClauseSink& sink) const;
    // "Run `run` of `line` covers `position`": a variable, or a constant where the start range
    // decides it (with cover variables only).
    int Covers(int line, int run, int position) const;
    void EmitCovers(int line, IClauseSink& sink) const;
    // Folds constants and passes the clause on, unless it holds a true literal.
    static void Add(IClauseSink& sink, std::initializer_list<int> literals);

    const CSearchGrid& m_grid;
    bool m_coverVariables = false;
    int m_nVariables = 0;
    std::vector<CellMask> m_domains;
    std::vector<int> m_cellVariable;    // per cell: its first variable (0: none)
    std::vector<RunRange> m_ranges;     // the runs of all lines, line after line
    std::vector<std::uint32_t> m_first; // line -> its first run in m_ranges
    std::vector<std::uint8_t> m_noRoom; // per line: no arrangement fits the grid
};

} // namespace celvo
