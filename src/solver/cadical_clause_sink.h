#pragma once

#include "solver/crossword_cnf.h"

namespace CaDiCaL {
class Solver;
}

namespace celvo {

// Hands the crossword's clauses to a CaDiCaL solver as they are emitted.
class CCadicalClauseSink : public IClauseSink {
public:
    explicit CCadicalClauseSink(CaDiCaL::Solver& solver) : m_solver(solver) {}
    void AddClause(std::span<const int> literals) override;

private:
    CaDiCaL::Solver& m_solver;
};

} // namespace celvo
