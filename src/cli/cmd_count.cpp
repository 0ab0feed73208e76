#include "cli/cli_common.h"
#include "cli/cli_json.h"
#include "cli/cli_watch.h"
#include "messages/notice_texts.h"
#include "messages/notice_texts_cli.h"
#include "solver/solution_search.h"

#include <atomic>
#include <optional>
#include <ostream>

namespace celvo {

namespace {

// Answers "Далее" to every solution, or "Стоп" at the last one wanted; prints what the window
// would show, as it comes.
class CCountHandler : public ISearchHandler {
public:
    CCountHandler(CliStreams io, std::uint64_t maxSolutions, bool printGrids, bool verbose,
                  bool json)
        : m_io(io), m_out(io.out), m_err(io.err), m_language(io.language),
          m_maxSolutions(maxSolutions), m_printGrids(printGrids), m_verbose(verbose), m_json(json) {
    }

    void ShowSolverMessage(const Notice& notice) override {
        if (!m_json)
            m_out << NoticeText(notice, m_language) << '\n';
        else if (IsClueFault(notice.kind))
            ReportClueFault(notice, true, m_io);
        else if (notice.kind == NoticeKind::SolveContradiction)
            m_contradiction = notice;
    }
    void HideProgress() override {}
    void ShowSolution(const CCrossword& solution) override {
        if (!m_printGrids)
            return;
        if (m_json) {
            m_grids += (m_grids.empty() ? "" : ", ") + JsonGrid(solution);
            return;
        }
        PrintGrid(solution, m_out);
        m_out << '\n';
    }
    std::uint64_t Found() const { return m_asked.load(); }
    // The object --json prints at the end.
    std::string Json(const SearchResult& result) const {
        const bool complete = result.outcome != SearchOutcome::StoppedInDialog &&
                              result.outcome != SearchOutcome::StoppedByRequest;
        std::string json = "{\"solutions\": " + std::to_string(result.solutions) +
                           ", \"complete\": " + (complete ? "true" : "false");
        if (m_contradiction)
            json += ", \"contradiction\": {\"side\": \"" +
                    std::string(m_contradiction->isRow ? "rows" : "columns") +
                    "\", \"line\": " + std::to_string(m_contradiction->line) + "}";
        if (m_printGrids)
            json += ", \"grids\": [" + m_grids + "]";
        return json + "}\n";
    }
    SolutionAnswer AskAboutSolution(const CCrossword&) override {
        ++m_asked;
        return m_maxSolutions != 0 && m_asked >= m_maxSolutions ? SolutionAnswer::Stop
                                                                : SolutionAnswer::Next;
    }
    void SaveSolution(const CCrossword&) override {}
    void ShowProgress() override {}
    void EndProgress() override {}
    // A search that ends within a millisecond or two would spend as much again on starting
    // and ending the watch's thread.
    void SearchRunsLong() override {
        if (m_watch)
            m_watch->Start();
    }
    void StartWatchWhenLong(CCommandWatch& watch) { m_watch = &watch; }
    // Said at once, since a search without its solver may run for a long time.
    void FormulaOverBudget(std::uint64_t literals, std::uint64_t budget) override {
        if (!m_verbose)
            return;
        m_err << "celvo-cli: the satisfiability formula (" << literals
              << " literals) is over its memory budget of " << budget
              << " literals; the probing check answers alone" << std::endl;
    }

private:
    static bool IsClueFault(NoticeKind kind) {
        return kind >= NoticeKind::ClueGap && kind <= NoticeKind::ClueTotalsDiffer;
    }

    CliStreams m_io;
    std::ostream& m_out;
    std::ostream& m_err;
    UiLanguage m_language;
    std::uint64_t m_maxSolutions; // 0: no limit
    bool m_printGrids;
    bool m_verbose;
    bool m_json;
    std::atomic<std::uint64_t> m_asked = 0;
    std::string m_grids;
    std::optional<Notice> m_contradiction;
    CCommandWatch* m_watch = nullptr;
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
    CCommandWatch::Options watching;
    if (!ReadWatchOptions(args, io, watching))
        return USAGE_ERROR;
    const auto crossword = LoadToSolveOrReport(args.Operand(0), args, "count", false, io);
    if (!crossword)
        return 1;
    CCountHandler handler(io, maxSolutions, args.Has("--grid"), args.Has("--verbose"),
                          args.Has("--json"));
    CSolutionSearch search(*crossword);
    CCommandWatch watch(
        watching, io.err, [&search] { search.RequestStop(); },
        [&] { return "count: " + SolutionsSoFarText(handler.Found(), io.language); },
        CCommandWatch::Starting::WhenAsked);
    handler.StartWatchWhenLong(watch);
    const SearchResult result = search.FindAllSolutions(handler);
    const WatchEnd end = watch.Finish();
    if (args.Has("--json")) {
        if (result.outcome != SearchOutcome::ClueFault)
            io.out << handler.Json(result);
    } else {
        io.out << "solutions=" << result.solutions << '\n';
    }
    if (result.outcome == SearchOutcome::StoppedByRequest) {
        ReportStoppedEarly(end, io);
        return WatchExitCode(end);
    }
    // A failed clue check fails the command, as it does for check and solve.
    return result.outcome == SearchOutcome::ClueFault ? 1 : 0;
}

} // namespace celvo
