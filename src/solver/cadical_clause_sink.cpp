#include "solver/cadical_clause_sink.h"

#include <cadical.hpp>

namespace celvo {

void CCadicalClauseSink::AddClause(std::span<const int> literals) {
    for (const int literal : literals)
        m_solver.add(literal);
    m_solver.add(0);
}

} // namespace celvo
