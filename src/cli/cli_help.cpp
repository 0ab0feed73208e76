#include "cli/cli_help.h"

#include "cli/program_info.h"

#include <algorithm>

namespace celvo {

const std::vector<std::string_view>& CliConventions() {
    static const std::vector<std::string_view> rules{
        "Options and operands may come in any order; an argument starting with - (other than - "
        "alone) is an option, until --, after which every argument is an operand. A long "
        "option's value follows it or joins it after =.",
        "Every command reads every puzzle format Celvo knows, told by the file's extension; any "
        "other name is read as .nmg.",
        "A FILE or IN of - is standard input and an OUT of - standard output, in the format "
        "--from or --to names, else .nmg; no file named - is ever made. The messages go to "
        "standard error, each after \"celvo-cli: \"; --json prints one object whose keys and "
        "values are the same in every language.",
    };
    return rules;
}

std::string ProgramHelp() {
    std::string text = "usage: celvo-cli COMMAND [ARGUMENTS]\n"
                       "       celvo-cli help [COMMAND] | --help | --version\n"
                       "\n"
                       "Celvo's crossword tools from the command line: check, solve, count, rate "
                       "and\nconvert colour nonograms.\n"
                       "\n"
                       "Commands:\n";
    std::vector<std::pair<std::string, std::string>> rows;
    for (const CliCommand& command : CliCommands())
        rows.emplace_back(command.name, command.summary);
    text += TableLines(rows) + "\n";
    for (std::string_view rule : CliConventions())
        text += Wrapped(rule, 0) + "\n";
    text += "Exit status:\n";
    rows.clear();
    for (const CliExitCode& code : CliExitCodes())
        rows.emplace_back(std::to_string(code.code), code.meaning);
    text += TableLines(rows);
    text += "\nTry 'celvo-cli COMMAND --help' for the options of a command.\n";
    return text;
}

std::string CommandHelp(const CliCommand& command) {
    std::vector<CliOption> options = command.syntax.options;
    options.push_back({"-h, --help", {}, "show this help and exit"});
    const std::string lead = "usage: celvo-cli " + std::string(command.name) + " ";
    return Wrapped(FormatSyntax(command.syntax), lead.size(), lead) + "\n" +
           Wrapped(command.summary, 0) + "\nOptions:\n" + OptionLines(options);
}

} // namespace celvo
