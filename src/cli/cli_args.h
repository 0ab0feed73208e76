#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace celvo {

using CliArgs = std::vector<std::string>;

// One option of a command: a flag ("--grid") or, with a value name, an option that takes the
// next argument as its value ("-o OUT"; a long option also as "--max=N").
struct CliOption {
    std::string_view name;
    std::string_view valueName = {}; // empty: a flag
    std::string_view help = {};      // one line for the command's help and the man page
    std::string_view choices = {};   // the values it takes, if a fixed set ("png svg")
};

// What a command accepts: its operands, all required, in order, and its options.
struct CliSyntax {
    std::vector<std::string_view> operands;
    std::vector<CliOption> options;
};

// The arguments of one command, as the syntax read them.
class CCliParsed {
public:
    const std::string& Operand(std::size_t i) const { return m_operands.at(i); }
    bool Has(std::string_view option) const;
    // The value given to `option`, or nothing when it was not given.
    std::optional<std::string> Value(std::string_view option) const;

private:
    friend std::optional<CCliParsed> ParseCliArgs(const CliArgs&, const CliSyntax&, std::string&);
    std::vector<std::string> m_operands;
    std::vector<std::pair<std::string_view, std::string>> m_options;
};

// The one set of rules for every command. An argument that starts with '-' (other than "-"
// alone) is an option until "--", after which every argument is an operand; options and operands
// may come in any order. An unknown option, an option given twice, an option without its value
// and a wrong number of operands are errors: nothing then, with the reason in `error`.
std::optional<CCliParsed> ParseCliArgs(const CliArgs& args, const CliSyntax& syntax,
                                       std::string& error);

// "FILE [-o OUT] [--grid]": the syntax as the usage shows it.
std::string FormatSyntax(const CliSyntax& syntax);

} // namespace celvo
