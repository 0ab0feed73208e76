#include "bmp_builders.h"
#include "cli/cli_help.h"
#include "cli_call.h"
#include "crossword_builders.h"
#include "messages/notice_texts.h"
#include "model/crossword_file.h"
#include "picture/picture_import.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

using namespace celvo;

// Names the command in test names and failure reports (found through the type's namespace).
void PrintTo(const CliCommand& command, std::ostream* os) {
    *os << command.name;
}

namespace {

const CliSyntax SAMPLE{{"FILE"}, {{"-o", "OUT"}, {"--max", "N"}, {"--grid"}}};

// Operands, then each given option as name=value, or the error.
std::string Parsed(const CliArgs& args) {
    std::string error;
    const auto parsed = ParseCliArgs(args, SAMPLE, error);
    if (!parsed)
        return "error: " + error;
    std::string text = parsed->Operand(0);
    for (const CliOption& option : SAMPLE.options) {
        if (const auto value = parsed->Value(option.name))
            text += " " + std::string(option.name) + "=" + *value;
        EXPECT_EQ(parsed->Has(option.name), parsed->Value(option.name).has_value());
    }
    return text;
}

TEST(CliArgs, OneSetOfRulesForOptionsOperandsAndTheEndOfOptions) {
    struct Case {
        CliArgs args;
        const char* parsed;
    };
    const Case cases[] = {
        {{"a"}, "a"},
        {{"--grid", "a", "-o", "b"}, "a -o=b --grid="},
        {{"a", "-o", "-b"}, "a -o=-b"},
        {{"a", "--max=3"}, "a --max=3"},
        {{"a", "--max", "3"}, "a --max=3"},
        {{"--", "-a"}, "-a"},
        {{"-"}, "-"},
        {{"--grid", "--", "--grid"}, "--grid --grid="},
        {{"a", "--bogus"}, "error: unknown option --bogus"},
        {{"a", "-x"}, "error: unknown option -x"},
        {{"a", "--grid", "--grid"}, "error: option --grid given twice"},
        {{"a", "-o", "b", "-o", "c"}, "error: option -o given twice"},
        {{"a", "-o"}, "error: option -o needs OUT"},
        {{"a", "--grid=1"}, "error: option --grid takes no value"},
        {{}, "error: expected FILE"},
        {{"a", "b"}, "error: expected FILE"},
        {{"a", "--", "--grid"}, "error: expected FILE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(Parsed(c.args), c.parsed);
    }
}

TEST(CliArgs, EveryHelpFormPrintsTheHelpOnStandardOutput) {
    const std::string count = CommandHelp(*FindCliCommand("count"));
    const std::vector<std::pair<CliArgs, std::string>> cases{
        {{"--help"}, ProgramHelp()},
        {{"-h"}, ProgramHelp()},
        {{"help"}, ProgramHelp()},
        {{"help", "count"}, count},
        {{"count", "--help"}, count},
        // Before "--", help wins over anything else given, faults included.
        {{"count", "--bogus", "x", "y", "-h"}, count},
    };
    for (const auto& [args, help] : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(RunCli(args, {out, err}), 0) << testing::PrintToString(args);
        EXPECT_EQ(out.str(), help);
        EXPECT_EQ(err.str(), "");
    }
    for (const CliCommand& command : CliCommands())
        EXPECT_NE(ProgramHelp().find("\n  " + std::string(command.name) + " "), std::string::npos);
    EXPECT_TRUE(count.starts_with("usage: celvo-cli count FILE [--max N] [--grid]")) << count;
    std::ostringstream out, err;
    EXPECT_EQ(RunCli({"--version"}, {out, err}), 0);
    EXPECT_TRUE(out.str().starts_with("celvo-cli (Celvo) ")) << out.str();
}

// One line names the command and the fault, one says where the help is; nothing on stdout.
TEST(CliArgs, AUsageErrorIsOneLineAndWhereTheHelpIs) {
    const std::vector<std::pair<CliArgs, std::string>> cases{
        {{}, "celvo-cli: no command given\nTry 'celvo-cli --help'.\n"},
        {{"frobnicate"}, "celvo-cli: unknown command frobnicate\nTry 'celvo-cli --help'.\n"},
        {{"--bogus"}, "celvo-cli: unknown option --bogus\nTry 'celvo-cli --help'.\n"},
        {{"help", "nothing"},
         "celvo-cli: help: unknown command nothing\nTry 'celvo-cli --help'.\n"},
        {{"count", "a.nmg", "--max", "0"},
         "celvo-cli: count: --max needs a whole number from 1 up, not \"0\"\n"
         "Try 'celvo-cli count --help'.\n"},
        {{"info"}, "celvo-cli: info: expected FILE\nTry 'celvo-cli info --help'.\n"},
    };
    for (const auto& [args, message] : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(RunCli(args, {out, err}), USAGE_ERROR) << testing::PrintToString(args);
        EXPECT_EQ(err.str(), message);
        EXPECT_EQ(out.str(), "");
    }
}

// Runs in the folder of the files, so that operands can start with '-'.
class CliEveryCommand : public testing::TestWithParam<CliCommand> {
protected:
    void SetUp() override {
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_dir.Path());
        auto cw = FromPicture({"1.", "11"}, 2);
        ASSERT_TRUE(WriteCrosswordFile(*cw, "-in.nmg", nullptr));
        WriteBytes("-in.bmp", FourBitBmp({"0f", "00"}, BmpTestPalette()));
    }
    void TearDown() override { std::filesystem::current_path(m_previous); }

    // A command that reads a picture rather than a crossword.
    bool ReadsPicture() const { return ReadsBmp() || GetParam().name == "import-image"; }
    bool ReadsBmp() const { return GetParam().syntax.operands.front().ends_with(".bmp"); }

    // The command's operands: the input first ("-in.nmg", or "-in.bmp" for a picture), then
    // outputs.
    CliArgs Operands(std::string first = "") const {
        if (first.empty())
            first = ReadsPicture() ? "-in.bmp" : "-in.nmg";
        CliArgs operands{first};
        for (std::size_t i = 1; i < GetParam().syntax.operands.size(); ++i)
            operands.push_back("-out" + std::to_string(i) +
                               (GetParam().name == "render" ? ".png" : ".nmg"));
        return operands;
    }
    static CliArgs Join(CliArgs a, const CliArgs& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    TempDir m_dir;
    std::filesystem::path m_previous;
};

TEST_P(CliEveryCommand, FollowsTheSameArgumentRules) {
    const std::string name(GetParam().name);
    const CliResult bogus = Call(name, Join({"--bogus"}, Operands()));
    EXPECT_EQ(bogus.code, USAGE_ERROR);
    EXPECT_EQ(bogus.err, "celvo-cli: " + name + ": unknown option --bogus\nTry 'celvo-cli " + name +
                             " --help'.\n");
    for (const CliOption& option : GetParam().syntax.options)
        EXPECT_NE(CommandHelp(GetParam()).find("\n  " + std::string(option.name) + " "),
                  std::string::npos)
            << option.name;

    CliArgs fewer = Operands();
    fewer.pop_back();
    EXPECT_EQ(Call(name, fewer).code, USAGE_ERROR);
    EXPECT_EQ(Call(name, Join(Operands(), {"extra"})).code, USAGE_ERROR);
    EXPECT_EQ(Call(name, Operands()).code, USAGE_ERROR) << "an operand starting with '-'";

    // The file is a finished picture, which the solving commands would remark on.
    const bool blank =
        std::any_of(GetParam().syntax.options.begin(), GetParam().syntax.options.end(),
                    [](const CliOption& o) { return o.name == "--blank"; });
    const CliResult run =
        Call(name, Join(blank ? CliArgs{"--blank", "--"} : CliArgs{"--"}, Operands()));
    EXPECT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_EQ(run.err, "");
}

TEST_P(CliEveryCommand, PrintsTheFileErrorAndFails) {
    const std::string name(GetParam().name);
    const CliResult missing = Call(name, Join({"--"}, Operands("-missing.nmg")));
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.err,
              "celvo-cli: Ошибка: Не удалось открыть файл.\nФайл: -missing.nmg\nПричина: " +
                  std::string(std::strerror(ENOENT)) + "\n");

    WriteBytes("-bad.nmg", std::vector<std::uint8_t>(74, 0));
    const CliResult bad = Call(name, Join({"--"}, Operands("-bad.nmg")));
    EXPECT_EQ(bad.code, 1);
    const std::string refusal = GetParam().name == "import-image" ? PICTURE_FORMAT_UNKNOWN_MESSAGE
                                : ReadsBmp() ? "Неверный формат файла!"
                                             : "Неверный формат файла";
    EXPECT_EQ(bad.err, "celvo-cli: " + refusal + "\n");
}

INSTANTIATE_TEST_SUITE_P(Cli, CliEveryCommand, testing::ValuesIn(CliCommands()),
                         [](const auto& info) {
                             // Test names take letters, digits and '_' only.
                             std::string name(info.param.name);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
