#include "cli/program_info.h"

#include "celvo_version.h"

#include <algorithm>

namespace celvo {

std::string VersionNumber() {
    return CELVO_VERSION;
}

std::string VersionText(std::string_view program) {
    return std::string(program) + " (Celvo) " + CELVO_VERSION +
           "\n"
           "License GPL-3.0-or-later <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

const std::vector<CliOption>& WindowOptions() {
    static const std::vector<CliOption> options{
        {"-h, --help", {}, "show this help and exit"},
        {"--version", {}, "show the version and exit"},
    };
    return options;
}

std::string Wrapped(std::string_view text, std::size_t indent, const std::string& lead) {
    constexpr std::size_t WIDTH = 79;
    std::string wrapped, line = lead;
    bool lineHasWord = false;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        start = end + 1;
        if (word.empty())
            continue;
        if (lineHasWord && line.size() + 1 + word.size() > WIDTH) {
            wrapped += line + "\n";
            line = std::string(indent, ' ');
            lineHasWord = false;
        }
        if (lineHasWord)
            line += ' ';
        line += word;
        lineHasWord = true;
    }
    return wrapped + line + "\n";
}

std::string TableLines(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::size_t width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.first.size());
    std::string text;
    for (const auto& [name, meaning] : rows)
        text +=
            Wrapped(meaning, width + 5, "  " + name + std::string(width + 3 - name.size(), ' '));
    return text;
}

std::string OptionLines(const std::vector<CliOption>& options) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const CliOption& option : options) {
        std::string name(option.name);
        if (!option.valueName.empty())
            name += " " + std::string(option.valueName);
        rows.emplace_back(std::move(name), std::string(option.help));
    }
    return TableLines(rows);
}

std::string WindowHelp() {
    return "usage: celvo [FILE]\n"
           "       celvo --help | --version\n"
           "\n" +
           Wrapped("Celvo, the editor and solver for colour nonograms. Opens the window, on FILE "
                   "when given: a .nmg crossword, or a puzzle file of another program (.xml, "
                   ".pbn, .non, .g, .nin).",
                   0) +
           "\nOptions:\n" + OptionLines(WindowOptions()) +
           "\ncelvo-cli offers the same from the command line: celvo-cli --help.\n";
}

bool IsHelpOption(std::string_view argument) {
    return argument == "--help" || argument == "-h";
}

bool IsVersionOption(std::string_view argument) {
    return argument == "--version";
}

} // namespace celvo
