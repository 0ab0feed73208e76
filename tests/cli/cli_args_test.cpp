#include "bmp_builders.h"
#include "cli_call.h"
#include "crossword_builders.h"
#include "crossword_file.h"
#include "notice_texts.h"
#include "picture_import.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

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

TEST(CliArgs, UsageShowsEveryCommandWithItsSyntax) {
    const CliResult run = Call("frobnicate", {});
    EXPECT_EQ(run.code, USAGE_ERROR);
    EXPECT_TRUE(run.err.starts_with("celvo-cli: unknown command frobnicate\nusage:\n")) << run.err;
    for (const char* line : {"  celvo-cli info FILE ", "  celvo-cli calc IN OUT ",
                             "  celvo-cli check FILE ", "  celvo-cli solve FILE [-o OUT] [--grid] ",
                             "  celvo-cli count FILE [--max N] [--grid] "})
        EXPECT_NE(run.err.find(line), std::string::npos) << line;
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
            operands.push_back("-out" + std::to_string(i) + ".nmg");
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
    EXPECT_TRUE(bogus.err.starts_with("celvo-cli: " + name + ": unknown option --bogus\nusage:"))
        << bogus.err;

    CliArgs fewer = Operands();
    fewer.pop_back();
    EXPECT_EQ(Call(name, fewer).code, USAGE_ERROR);
    EXPECT_EQ(Call(name, Join(Operands(), {"extra"})).code, USAGE_ERROR);
    EXPECT_EQ(Call(name, Operands()).code, USAGE_ERROR) << "an operand starting with '-'";

    const CliResult run = Call(name, Join({"--"}, Operands()));
    EXPECT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_EQ(run.err, "");
}

TEST_P(CliEveryCommand, PrintsTheFileErrorAndFails) {
    const std::string name(GetParam().name);
    const CliResult missing = Call(name, Join({"--"}, Operands("-missing.nmg")));
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.err, "Ошибка: Не удалось открыть файл.\nФайл: -missing.nmg\nПричина: " +
                               std::string(std::strerror(ENOENT)) + "\n");

    WriteBytes("-bad.nmg", std::vector<std::uint8_t>(74, 0));
    const CliResult bad = Call(name, Join({"--"}, Operands("-bad.nmg")));
    EXPECT_EQ(bad.code, 1);
    const std::string refusal = GetParam().name == "import-image" ? PICTURE_FORMAT_UNKNOWN_MESSAGE
                                : ReadsBmp() ? "Неверный формат файла!"
                                             : "Неверный формат файла";
    EXPECT_EQ(bad.err, refusal + "\n");
}

INSTANTIATE_TEST_SUITE_P(Cli, CliEveryCommand, testing::ValuesIn(CliCommands()),
                         [](const auto& info) {
                             // Test names take letters, digits and '_' only.
                             std::string name(info.param.name);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
