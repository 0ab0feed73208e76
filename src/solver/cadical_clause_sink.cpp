#include "cadical_clause_sink.h"

#include <cadical.hpp>

void CCadicalClauseSink::AddClause(std::span<const int> literals) {
    for (const int literal : literals)
        m_solver.add(literal);
    m_solver.add(0);
}
