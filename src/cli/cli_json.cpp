#include "cli/cli_json.h"

#include "model/text_grid.h"

#include <cstdio>

namespace celvo {

std::string JsonString(std::string_view text) {
    std::string json = "\"";
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            json += '\\';
            json += ch;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            json += escaped;
        } else {
            json += ch;
        }
    }
    return json + "\"";
}

std::string_view DifficultyKey(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy:
        return "easy";
    case Difficulty::Medium:
        return "medium";
    case Difficulty::Hard:
        return "hard";
    case Difficulty::NeedsSearch:
        return "very hard";
    case Difficulty::Ambiguous:
        return "ambiguous";
    case Difficulty::NoSolution:
        break;
    }
    return "none";
}

namespace {

std::string Field(std::string_view key, int value) {
    return ", \"" + std::string(key) + "\": " + std::to_string(value);
}

std::string Side(bool isRow) {
    return std::string(", \"side\": ") + (isRow ? "\"rows\"" : "\"columns\"");
}

} // namespace

std::string ClueFaultFields(const Notice& fault) {
    switch (fault.kind) {
    case NoticeKind::ClueGap:
        return "\"fault\": \"gap\"" + Side(fault.isRow) + Field("line", fault.line) +
               Field("slot", fault.slot);
    case NoticeKind::ClueNumberTooLarge:
        return "\"fault\": \"number too large\"" + Side(fault.isRow) + Field("line", fault.line) +
               Field("slot", fault.slot) + Field("number", fault.number);
    case NoticeKind::ClueBadColor:
        return "\"fault\": \"bad colour\"" + Side(fault.isRow) + Field("line", fault.line) +
               Field("slot", fault.slot) + Field("colour", fault.number);
    case NoticeKind::ClueSumTooLarge:
        return "\"fault\": \"sum too large\"" + Side(fault.isRow) + Field("line", fault.line) +
               Field("least_length", fault.number);
    case NoticeKind::ClueTotalsDiffer:
        return "\"fault\": \"totals differ\"" + Field("colour", fault.number) +
               Field("left", fault.left) + Field("top", fault.top);
    default:
        return "\"fault\": \"clues\"";
    }
}

std::string SolveResultFields(const SolveResult& result) {
    switch (result.code) {
    case SolveResult::SOLVED:
        return "\"result\": \"solved\"";
    case SolveResult::STUCK:
        return "\"result\": \"stuck\"";
    case SolveResult::CONTRADICTION:
        return "\"result\": \"contradiction\"" + Side(result.isRow) +
               Field("line", result.lineIndex + 1);
    case SolveResult::CLUES_FAILED:
        break;
    }
    return "\"result\": \"clues failed\"";
}

std::string JsonGrid(const CCrossword& crossword) {
    std::string json = "[";
    for (int r = 0; r < crossword.m_nRows; ++r)
        json += (r ? ", " : "") + JsonString(FormatCells(crossword.m_cells[r], crossword.m_nCols));
    return json + "]";
}

std::string JsonChanges(const std::vector<FixChange>& changes) {
    std::string json = "[";
    for (std::size_t i = 0; i < changes.size(); ++i)
        json += (i ? ", [" : "[") + std::to_string(changes[i].row + 1) + ", " +
                std::to_string(changes[i].column + 1) + ", " +
                std::to_string(int(changes[i].colour)) + "]";
    return json + "]";
}

} // namespace celvo
