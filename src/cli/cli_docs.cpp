#include "cli/cli_docs.h"

#include "cli/cli_commands.h"
#include "cli/cli_help.h"
#include "cli/program_info.h"
#include "formats/puzzle_formats.h"

namespace celvo {

namespace {

// Text for roff: backslashes and hyphens escaped, no line starting with a control character.
std::string Roff(std::string_view text) {
    std::string out;
    for (const char ch : text) {
        if (ch == '\\')
            out += "\\e";
        else if (ch == '-')
            out += "\\-";
        else
            out += ch;
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\''))
        out = "\\&" + out;
    return out;
}

std::string OptionName(const CliOption& option) {
    std::string name = "\\fB" + Roff(option.name) + "\\fR";
    if (!option.valueName.empty())
        name += " \\fI" + Roff(option.valueName) + "\\fR";
    return name;
}

std::string Heading(std::string_view program, std::string_view summary) {
    return ".TH " + std::string(program == "celvo" ? "CELVO" : "CELVO\\-CLI") + " 1 \"\" \"Celvo " +
           VersionNumber() + "\" \"User Commands\"\n.SH NAME\n" + Roff(program) + " \\- " +
           Roff(summary) + "\n";
}

std::string EnvironmentSection() {
    return ".SH ENVIRONMENT\n"
           ".TP\n.B LANGUAGE\n"
           "A colon-separated list of languages, read first as gettext reads it (not in the C "
           "locale): its first Russian or English entry decides the language of the messages.\n"
           ".TP\n.BR LC_ALL \", \" LC_MESSAGES \", \" LANG\n"
           "The first one set names the locale: unset, C and POSIX give Russian, ru* Russian, "
           "every other language English.\n";
}

std::string FormatsSection() {
    std::string text = ".SH FORMATS\nA file is read and written in the format of its extension, "
                       "or as the option names it:\n";
    for (const IPuzzleFormat* format : PuzzleFormats()) {
        text += ".TP\n.B " + std::string(format->Key()) + "\n";
        std::string extensions;
        for (std::string_view extension : format->Extensions())
            extensions += (extensions.empty() ? "." : ", .") + std::string(extension);
        text += Roff(extensions) + (format->CanWrite() ? "" : " (read only)") + "\n";
    }
    return text + "Any other name is read as .nmg.\n";
}

// The values a completion offers for an option's value: its fixed set, files, or nothing.
enum class ValueKind { None, Choices, Files };
ValueKind KindOf(const CliOption& option) {
    if (!option.choices.empty())
        return ValueKind::Choices;
    return option.valueName == "OUT" ? ValueKind::Files : ValueKind::None;
}

std::string CommandNames() {
    std::string names;
    for (const CliCommand& command : CliCommands())
        names += (names.empty() ? "" : " ") + std::string(command.name);
    return names;
}

// Help text for zsh's brackets and fish's quotes.
std::string Plain(std::string_view text) {
    std::string out;
    for (const char ch : text)
        out += (ch == '[' || ch == ']' || ch == ':' || ch == '\'' || ch == '"') ? ' ' : ch;
    return out;
}

} // namespace

std::string CliManPage() {
    std::string page = Heading("celvo-cli", "Celvo's crossword tools from the command line");
    page += ".SH SYNOPSIS\n.B celvo\\-cli\n.I COMMAND\n[\\fIARGUMENTS\\fR]\n.br\n"
            ".B celvo\\-cli help\n[\\fICOMMAND\\fR]\n.br\n"
            ".B celvo\\-cli\n.BR \\-\\-help \" | \" \\-\\-version\n";
    page += ".SH DESCRIPTION\n"
            "celvo\\-cli checks, solves, counts, rates and converts colour nonograms (paint by "
            "number puzzles of up to 255 \\(mu 255 cells and 16 colours) in the .nmg files of "
            "the Celvo window and in the puzzle formats of other programs.\n";
    for (std::string_view rule : CliConventions())
        page += ".PP\n" + Roff(rule) + "\n";
    page += ".SH COMMANDS\n";
    for (const CliCommand& command : CliCommands()) {
        page += ".TP\n\\fB" + Roff(command.name) + "\\fR " + Roff(FormatSyntax(command.syntax)) +
                "\n" + Roff(command.summary) + "\n";
        if (command.syntax.options.empty())
            continue;
        page += ".RS\n";
        for (const CliOption& option : command.syntax.options)
            page += ".TP\n" + OptionName(option) + "\n" + Roff(option.help) + "\n";
        page += ".RE\n";
    }
    page += ".PP\nEvery command also takes \\fB\\-h\\fR, \\fB\\-\\-help\\fR.\n";
    page += FormatsSection();
    page += ".SH EXIT STATUS\n";
    for (const CliExitCode& code : CliExitCodes())
        page += ".TP\n.B " + std::to_string(code.code) + "\n" + Roff(code.meaning) + "\n";
    page += EnvironmentSection();
    page += ".SH SEE ALSO\n.BR celvo (1)\n";
    return page;
}

std::string WindowManPage() {
    std::string page = Heading("celvo", "editor and solver for colour nonograms");
    page += ".SH SYNOPSIS\n.B celvo\n[\\fIFILE\\fR]\n.br\n.B celvo\n.BR \\-\\-help \" | \" "
            "\\-\\-version\n";
    page += ".SH DESCRIPTION\n"
            "Celvo draws colour nonograms and calculates their clues, checks the clues, solves a "
            "crossword by line logic and finds all of its solutions, rates a puzzle for its "
            "author, turns pictures into crosswords and prints them. It opens the window, on "
            "\\fIFILE\\fR when given: a .nmg crossword or a puzzle file of another program. Its "
            "help (F1) describes every command.\n";
    page += ".SH OPTIONS\n";
    for (const CliOption& option : WindowOptions())
        page += ".TP\n" + OptionName(option) + "\n" + Roff(option.help) + "\n";
    page += FormatsSection();
    page += ".SH EXIT STATUS\n0 when the window was closed, 1 when it could not start (no "
            "display) or the file given could not be opened.\n";
    page += ".SH FILES\n.TP\n.I ~/.config/Varto Incorporation/Celvo.ini\n"
            "The settings: options, default size and palette, recent files, zoom, language.\n"
            ".TP\n.I ~/.cache/celvo\nCopies of old file content kept while a file is written "
            "in place ($XDG_CACHE_HOME).\n";
    page += EnvironmentSection();
    page += ".TP\n.BR DISPLAY \", \" WAYLAND_DISPLAY\nThe display the window opens on; without "
            "one celvo says so and ends.\n";
    page += ".SH SEE ALSO\n.BR celvo\\-cli (1)\n";
    return page;
}

std::string BashCompletion() {
    std::string script =
        "# bash completion for celvo-cli (written by the build from its "
        "command table)\n"
        "_celvo_cli() {\n"
        "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
        "    if [ \"$COMP_CWORD\" -eq 1 ]; then\n"
        "        COMPREPLY=($(compgen -W \"" +
        CommandNames() +
        " help --help --version\" -- \"$cur\"))\n"
        "        return\n"
        "    fi\n"
        "    local options=\"--help\"\n"
        "    case \"${COMP_WORDS[1]}\" in\n"
        "    help) COMPREPLY=($(compgen -W \"" +
        CommandNames() + "\" -- \"$cur\")); return ;;\n";
    for (const CliCommand& command : CliCommands()) {
        std::string options = "--help";
        std::string values;
        for (const CliOption& option : command.syntax.options) {
            options += " " + std::string(option.name);
            switch (KindOf(option)) {
            case ValueKind::Choices:
                values += "        " + std::string(option.name) + ") COMPREPLY=($(compgen -W \"" +
                          std::string(option.choices) + "\" -- \"$cur\")); return ;;\n";
                break;
            case ValueKind::Files:
                values += "        " + std::string(option.name) +
                          ") COMPREPLY=($(compgen -f -- \"$cur\")); return ;;\n";
                break;
            case ValueKind::None:
                if (!option.valueName.empty())
                    values += "        " + std::string(option.name) + ") return ;;\n";
                break;
            }
        }
        script += "    " + std::string(command.name) + ")\n        options=\"" + options + "\"\n";
        if (!values.empty())
            script += "        case \"$prev\" in\n" + values + "        esac\n";
        script += "        ;;\n";
    }
    script += "    esac\n"
              "    if [[ $cur == -* ]]; then\n"
              "        COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
              "    else\n"
              "        COMPREPLY=($(compgen -f -- \"$cur\"))\n"
              "    fi\n"
              "}\n"
              "complete -o filenames -F _celvo_cli celvo-cli\n";
    return script;
}

std::string ZshCompletion() {
    std::string script = "#compdef celvo-cli\n# zsh completion for celvo-cli (written by the build "
                         "from its command table)\n"
                         "_celvo_cli() {\n"
                         "    local -a commands\n"
                         "    commands=(\n";
    for (const CliCommand& command : CliCommands())
        script += "        '" + std::string(command.name) + ":" + Plain(command.summary) + "'\n";
    script += "    )\n"
              "    if (( CURRENT == 2 )); then\n"
              "        _describe command commands\n"
              "        return\n"
              "    fi\n"
              "    shift words\n"
              "    (( CURRENT-- ))\n"
              "    case $words[1] in\n"
              "    help) _describe command commands ;;\n";
    for (const CliCommand& command : CliCommands()) {
        script += "    " + std::string(command.name) +
                  ") _arguments '(- *)'{-h,--help}'[show the "
                  "help]'";
        for (const CliOption& option : command.syntax.options) {
            std::string zshArgument = " '" + std::string(option.name);
            if (!option.valueName.empty())
                zshArgument += option.name.starts_with("--") ? "=" : "";
            zshArgument += "[" + Plain(option.help) + "]";
            switch (KindOf(option)) {
            case ValueKind::Choices:
                zshArgument +=
                    ":" + std::string(option.valueName) + ":(" + std::string(option.choices) + ")";
                break;
            case ValueKind::Files:
                zshArgument += ":" + std::string(option.valueName) + ":_files";
                break;
            case ValueKind::None:
                if (!option.valueName.empty())
                    zshArgument += ":" + std::string(option.valueName) + ": ";
                break;
            }
            script += zshArgument + "'";
        }
        script += " '*:file:_files' ;;\n";
    }
    script += "    esac\n}\n_celvo_cli \"$@\"\n";
    return script;
}

std::string FishCompletion() {
    std::string script = "# fish completion for celvo-cli (written by the build from its command "
                         "table)\n"
                         "complete -c celvo-cli -n __fish_use_subcommand -f -a help -d 'help of "
                         "a command'\n"
                         "complete -c celvo-cli -n __fish_use_subcommand -f -l version -d 'the "
                         "version'\n";
    for (const CliCommand& command : CliCommands())
        script += "complete -c celvo-cli -n __fish_use_subcommand -f -a " +
                  std::string(command.name) + " -d '" + Plain(command.summary) + "'\n";
    for (const CliCommand& command : CliCommands()) {
        const std::string when = "complete -c celvo-cli -n '__fish_seen_subcommand_from " +
                                 std::string(command.name) + "'";
        script += when + " -s h -l help -d 'show the help'\n";
        for (const CliOption& option : command.syntax.options) {
            std::string line =
                when + (option.name.starts_with("--") ? " -l " : " -s ") +
                std::string(option.name.substr(option.name.starts_with("--") ? 2 : 1));
            switch (KindOf(option)) {
            case ValueKind::Choices:
                line += " -x -a '" + std::string(option.choices) + "'";
                break;
            case ValueKind::Files:
                line += " -r -F";
                break;
            case ValueKind::None:
                if (!option.valueName.empty())
                    line += " -x";
                break;
            }
            script += line + " -d '" + Plain(option.help) + "'\n";
        }
    }
    return script;
}

} // namespace celvo
