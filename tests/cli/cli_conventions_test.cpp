// The conventions every command keeps, seen as a shell or a script sees celvo-cli: a separate
// process with its own environment, standard input and output.

#include "cli_process.h"
#include "crossword_builders.h"
#include "model/crossword_file.h"
#include "search_crosswords.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

namespace celvo {
namespace {

const std::vector<std::string> PLAIN_ENV{"PATH=/usr/bin:/bin"};

ProcessRun Cli(std::vector<std::string> args, const std::string& folder = {},
               const std::string& input = {}, std::vector<std::string> env = PLAIN_ENV) {
    return RunProcess(CELVO_CLI, {std::move(args), std::move(env), input, folder});
}

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// A folder holding a crossword with two solutions ("two.nmg") and one line logic solves
// ("one.nmg"), both drawn so their cells give the clues.
class CliConventions : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(WriteCrosswordFile(*CheckerboardBlocks(1, 1), m_dir.File("two.nmg"), nullptr));
        ASSERT_TRUE(WriteCrosswordFile(*FromPicture({"11.", ".1.", "111"}, 2),
                                       m_dir.File("one.nmg"), nullptr));
    }
    std::string File(const std::string& name) const { return m_dir.File(name); }

    TempDir m_dir;
};

TEST_F(CliConventions, EveryHelpFormPrintsOnStandardOutputAndSucceeds) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--help"}, "usage: celvo-cli COMMAND"},
        {{"-h"}, "usage: celvo-cli COMMAND"},
        {{"help"}, "usage: celvo-cli COMMAND"},
        {{"help", "rate"}, "usage: celvo-cli rate FILE"},
        {{"rate", "--help"}, "usage: celvo-cli rate FILE"},
        {{"--version"}, "celvo-cli (Celvo) "},
    };
    for (const auto& [args, start] : cases) {
        const ProcessRun run = Cli(args);
        EXPECT_EQ(run.code, 0) << args[0];
        EXPECT_TRUE(run.out.starts_with(start)) << run.out;
        EXPECT_EQ(run.err, "");
    }
}

// "-" is standard input for every file read and standard output for every file written, and
// the answer is the one the named files give; no file called "-" ever appears.
TEST_F(CliConventions, ADashReadsStandardInputAndWritesStandardOutput) {
    const std::string one = Text(ReadBytes(File("one.nmg")));
    EXPECT_EQ(Cli({"info", "-"}, m_dir.Path(), one).out, Cli({"info", File("one.nmg")}).out);
    EXPECT_EQ(Cli({"solve", "-", "--grid"}, m_dir.Path(), one).out,
              Cli({"solve", File("one.nmg"), "--grid"}).out);

    struct Writer {
        std::vector<std::string> toStdout, toFile; // the file written is "out"
    };
    const std::vector<Writer> writers{
        {{"calc", "-", "-"}, {"calc", "-", "out"}},
        {{"convert", "-", "-", "--to", "non"}, {"convert", "-", "out", "--to", "non"}},
        {{"convert", "-", "-"}, {"convert", "-", "out", "--to", "nmg"}},
        {{"render", "-", "-", "--to", "svg"}, {"render", "-", "out", "--to", "svg"}},
        {{"render", "-", "-", "--to", "png"}, {"render", "-", "out", "--to", "png"}},
        {{"export-bmp", "-", "-"}, {"export-bmp", "-", "out"}},
        {{"solve", "-", "-o", "-"}, {"solve", "-", "-o", "out"}},
    };
    for (const Writer& writer : writers) {
        const ProcessRun piped = Cli(writer.toStdout, m_dir.Path(), one);
        EXPECT_EQ(piped.code, 0) << writer.toStdout[0] << piped.err;
        const ProcessRun named = Cli(writer.toFile, m_dir.Path(), one);
        EXPECT_EQ(named.code, 0) << writer.toFile[0] << named.err;
        EXPECT_FALSE(piped.out.empty());
        EXPECT_EQ(piped.out, Text(ReadBytes(File("out")))) << writer.toStdout[0];
    }
    // A BMP through a pipe and back; solve's message goes to stderr when its file is stdout.
    const ProcessRun bmp = Cli({"export-bmp", File("one.nmg"), "-"});
    const ProcessRun back = Cli({"import-bmp", "-", "-"}, m_dir.Path(), bmp.out);
    EXPECT_EQ(Cli({"info", "-"}, {}, back.out).out,
              "cols=3 rows=3 left=1 top=2 colors=2 blank=0\n");
    EXPECT_TRUE(
        Cli({"solve", "-", "-o", "-"}, m_dir.Path(), one).err.ends_with("\nКроссворд решён!\n"));
    EXPECT_EQ(m_dir.Entries(), (std::vector<std::string>{"one.nmg", "out", "two.nmg"}));
}

TEST_F(CliConventions, ANameWithoutAFormatWrittenIsRefusedAndNothingIsMade) {
    const std::vector<std::vector<std::string>> cases{
        {"render", File("one.nmg"), File("one.jpg")},
        {"render", File("one.nmg"), File("one"), "--to", "gif"},
        {"convert", File("one.nmg"), File("one.txt")},
        {"convert", File("one.nmg"), File("one.x"), "--to", "bogus"},
    };
    for (const auto& args : cases) {
        const ProcessRun run = Cli(args);
        EXPECT_EQ(run.code, 2) << args[2];
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("celvo-cli: " + args[0] + ": ")) << run.err;
        EXPECT_TRUE(run.err.ends_with("\nTry 'celvo-cli " + args[0] + " --help'.\n")) << run.err;
    }
    EXPECT_EQ(m_dir.Entries(), (std::vector<std::string>{"one.nmg", "two.nmg"}));
}

} // namespace
} // namespace celvo
