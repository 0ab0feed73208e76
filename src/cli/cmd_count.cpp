#include "cli/cli_common.h"
#include "messages/notice_texts.h"
#include "solver/solution_search.h"

#include <optional>
#include <ostream>

namespace celvo {

namespace {

// Answers "Далее" to every solution, or "Стоп" at the last one wanted; prints what the window
// would show, as it comes.
class CCountHandler : public ISearchHandler {
public:
    CCountHandler(CliStreams io, std::uint64_t maxSolutions, bool printGrids, bool verbose)
        : m_out(io.out), m_err(io.err), m_language(io.language), m_maxSolutions(maxSolutions),
          m_printGrids(printGrids), m_verbose(verbose) {}

    void ShowSolverMessage(const Notice& notice) override {
        m_out << NoticeText(notice, m_language) << '\n';
    }
    void HideProgress() override {}
    void ShowSolution(const CCrossword& solution) override {
        if (!m_printGrids)
            return;
        PrintGrid(solution, m_out);
        m_out << '\n';
    }
    SolutionAnswer AskAboutSolution(const CCrossword&) override {
        ++m_asked;
        return m_maxSolutions != 0 && m_asked >= m_maxSolutions ? SolutionAnswer::Stop
                                                                : SolutionAnswer::Next;
    }
    void SaveSolution(const CCrossword&) override {}
    void ShowProgress() override {}
    void EndProgress() override {}
    // Said at once, since a search without its solver may run for a long time.
    void FormulaOverBudget(std::uint64_t literals, std::uint64_t budget) override {
        if (!m_verbose)
            return;
        m_err << "celvo-cli: the satisfiability formula (" << literals
              << " literals) is over its memory budget of " << budget
              << " literals; the probing check answers alone" << std::endl;
    }

private:
    std::ostream& m_out;
    std::ostream& m_err;
    UiLanguage m_language;
    std::uint64_t m_maxSolutions; // 0: no limit
    bool m_printGrids;
    bool m_verbose;
    std::uint64_t m_asked = 0;
};

} // namespace

int RunCount(const CCliParsed& args, CliStreams io) {
    std::uint64_t maxSolutions = 0;
    if (const auto max = args.Value("--max")) {
        const auto value = ParsePositive(*max);
        if (!value) {
            return BadValue(io, "--max", "a whole number from 1 up", *max);
        }
        maxSolutions = *value;
    }
    const auto crossword = LoadToSolveOrReport(args.Operand(0), args, "count", false, io);
    if (!crossword)
        return 1;
    CCountHandler handler(io, maxSolutions, args.Has("--grid"), args.Has("--verbose"));
    const SearchResult result = CSolutionSearch(*crossword).FindAllSolutions(handler);
    io.out << "solutions=" << result.solutions << '\n';
    // A failed clue check fails the command, as it does for check and solve.
    return result.outcome == SearchOutcome::ClueFault ? 1 : 0;
}

} // namespace celvo
