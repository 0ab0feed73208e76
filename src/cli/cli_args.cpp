#include "cli/cli_args.h"

#include <algorithm>

namespace celvo {

bool CCliParsed::Has(std::string_view option) const {
    return std::any_of(m_options.begin(), m_options.end(),
                       [&](const auto& given) { return given.first == option; });
}

std::optional<std::string> CCliParsed::Value(std::string_view option) const {
    for (const auto& [name, value] : m_options) {
        if (name == option)
            return value;
    }
    return std::nullopt;
}

std::optional<CCliParsed> ParseCliArgs(const CliArgs& args, const CliSyntax& syntax,
                                       std::string& error) {
    CCliParsed parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg == "-" || !arg.starts_with('-')) {
            parsed.m_operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // A long option may carry its value after '='.
        const auto equals = arg.starts_with("--") ? arg.find('=') : std::string::npos;
        const std::string_view name = std::string_view(arg).substr(0, equals);
        const auto option = std::find_if(syntax.options.begin(), syntax.options.end(),
                                         [&](const CliOption& o) { return o.name == name; });
        if (option == syntax.options.end()) {
            error = "unknown option " + std::string(name);
            return std::nullopt;
        }
        if (parsed.Has(option->name)) {
            error = "option " + std::string(name) + " given twice";
            return std::nullopt;
        }
        std::string value;
        if (option->valueName.empty()) {
            if (equals != std::string::npos) {
                error = "option " + std::string(name) + " takes no value";
                return std::nullopt;
            }
        } else if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            error = "option " + std::string(name) + " needs " + std::string(option->valueName);
            return std::nullopt;
        }
        parsed.m_options.emplace_back(option->name, std::move(value));
    }
    if (parsed.m_operands.size() != syntax.operands.size()) {
        error = "expected " + FormatSyntax({syntax.operands, {}});
        if (syntax.operands.empty())
            error = "expected no operand";
        return std::nullopt;
    }
    return parsed;
}

std::string FormatSyntax(const CliSyntax& syntax) {
    std::string text;
    auto add = [&](std::string_view part) {
        if (!text.empty())
            text += ' ';
        text += part;
    };
    for (std::string_view operand : syntax.operands)
        add(operand);
    for (const CliOption& option : syntax.options) {
        std::string part = "[" + std::string(option.name);
        if (!option.valueName.empty())
            part += " " + std::string(option.valueName);
        add(part + "]");
    }
    return text;
}

} // namespace celvo
