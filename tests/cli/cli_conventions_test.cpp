// The conventions every command keeps, seen as a shell or a script sees celvo-cli: a separate
// process with its own environment, standard input and output.

#include "cli_process.h"
#include "crossword_builders.h"
#include "model/crossword_file.h"
#include "search_crosswords.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <csignal>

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

// A strict reader of one JSON value, enough to tell valid JSON from anything else.
class JsonReader {
public:
    explicit JsonReader(const std::string& text) : m_text(text) {}
    // The whole text is one value and a line feed.
    bool ReadsOneValueLine() {
        return Value() && m_at + 1 == m_text.size() && m_text[m_at] == '\n';
    }

private:
    void Space() {
        while (m_at < m_text.size() && m_text[m_at] == ' ')
            ++m_at;
    }
    bool Eat(char ch) {
        Space();
        if (m_at < m_text.size() && m_text[m_at] == ch) {
            ++m_at;
            return true;
        }
        return false;
    }
    bool Word(std::string_view word) {
        Space();
        if (m_text.compare(m_at, word.size(), word) != 0)
            return false;
        m_at += word.size();
        return true;
    }
    bool String() {
        if (!Eat('"'))
            return false;
        while (m_at < m_text.size() && m_text[m_at] != '"') {
            if (static_cast<unsigned char>(m_text[m_at]) < 0x20)
                return false;
            m_at += m_text[m_at] == '\\' ? 2 : 1;
        }
        return m_at++ < m_text.size();
    }
    bool Number() {
        Space();
        const std::size_t start = m_at;
        if (m_at < m_text.size() && m_text[m_at] == '-')
            ++m_at;
        while (m_at < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_at])))
            ++m_at;
        return m_at > start;
    }
    template <typename Item> bool List(char open, char close, Item item) {
        if (!Eat(open))
            return false;
        if (Eat(close))
            return true;
        do {
            if (!item())
                return false;
        } while (Eat(','));
        return Eat(close);
    }
    bool Value() {
        Space();
        if (m_at >= m_text.size())
            return false;
        switch (m_text[m_at]) {
        case '{':
            return List('{', '}', [this] { return String() && Eat(':') && Value(); });
        case '[':
            return List('[', ']', [this] { return Value(); });
        case '"':
            return String();
        default:
            return Word("true") || Word("false") || Word("null") || Number();
        }
    }

    const std::string& m_text;
    std::size_t m_at = 0;
};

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

// Scripts read the JSON: the same bytes under every language, nothing else on stdout.
TEST_F(CliConventions, JsonIsTheSameUnderEveryLanguageAndAloneOnStandardOutput) {
    const std::vector<std::vector<std::string>> commands{
        {"info", "two.nmg"},    {"check", "two.nmg"},           {"count", "two.nmg", "--grid"},
        {"solve", "one.nmg"},   {"hint", "two.nmg", "--blank"}, {"rate", "two.nmg"},
        {"suggest", "one.nmg"},
    };
    const std::vector<std::vector<std::string>> languages{
        PLAIN_ENV,
        {"PATH=/usr/bin", "LANG=C"},
        {"PATH=/usr/bin", "LANG=en_US.UTF-8"},
        {"PATH=/usr/bin", "LANG=ru_RU.UTF-8"},
        {"PATH=/usr/bin", "LANG=de_DE.UTF-8"},
        {"PATH=/usr/bin", "LC_ALL=en_GB.UTF-8", "LANGUAGE=ru"},
    };
    for (std::vector<std::string> command : commands) {
        command.push_back("--json");
        const ProcessRun first = Cli(command, m_dir.Path());
        EXPECT_EQ(first.code, 0) << command[0] << first.err;
        EXPECT_TRUE(JsonReader(first.out).ReadsOneValueLine()) << first.out;
        for (const auto& env : languages)
            EXPECT_EQ(Cli(command, m_dir.Path(), {}, env).out, first.out)
                << command[0] << env.back();
    }
    EXPECT_NE(
        Cli({"rate", "two.nmg", "--json"}, m_dir.Path()).out.find("\"difficulty\": \"ambiguous\""),
        std::string::npos);
}

// A refused or missing file: stdout holds nothing or one JSON object, the words go to stderr.
TEST_F(CliConventions, JsonOnAFaultyOrMissingFileKeepsTheWordsOnStandardError) {
    WriteBytes(File("junk.nmg"), std::vector<std::uint8_t>(40, 7));
    auto totals = CheckerboardBlocks(1, 1);
    totals->m_rowClues[0][totals->m_nLeftDepth - 1] = {2, 1};
    ASSERT_TRUE(WriteCrosswordFile(*totals, File("totals.nmg"), nullptr));
    for (const char* command : {"info", "check", "count", "solve", "hint", "rate", "suggest"}) {
        for (const char* file : {"missing.nmg", "junk.nmg", "totals.nmg"}) {
            if (std::string(command) == "info" && std::string(file) == "totals.nmg")
                continue; // info reads no clue
            const ProcessRun run = Cli({command, file, "--json"}, m_dir.Path());
            EXPECT_EQ(run.code, 1) << command << " " << file;
            EXPECT_TRUE(run.out.empty() || JsonReader(run.out).ReadsOneValueLine()) << run.out;
            EXPECT_TRUE(run.err.starts_with("celvo-cli: ")) << command << " " << file << run.err;
        }
    }
}

// A search that would not end in years: a time limit or a signal ends it with what it found,
// said as such, and an exit code of its own.
TEST_F(CliConventions, ATimeLimitOrASignalGivesTheAnswerSoFar) {
    ASSERT_TRUE(WriteCrosswordFile(*CheckerboardBlocks(6, 6), File("many.nmg"), nullptr));
    const ProcessRun timed = Cli({"count", "many.nmg", "--timeout", "0"}, m_dir.Path());
    EXPECT_EQ(timed.code, 3);
    EXPECT_TRUE(timed.out.starts_with("solutions=")) << timed.out;
    EXPECT_EQ(timed.err, "celvo-cli: count: истекло время (--timeout): выше только то, что "
                         "найдено до сих пор\n");
    const ProcessRun json = Cli({"count", "many.nmg", "--timeout=0", "--json"}, m_dir.Path());
    EXPECT_EQ(json.code, 3);
    EXPECT_NE(json.out.find("\"complete\": false"), std::string::npos) << json.out;
    EXPECT_TRUE(JsonReader(json.out).ReadsOneValueLine()) << json.out;

    for (const auto& [signal, code] : {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}}) {
        ProcessCall call{{"count", "many.nmg", "--grid"}, {"LANG=en_US.UTF-8"}, {}, m_dir.Path()};
        // Sent once the first solutions have come out.
        call.signalWhen = [signal](const std::string& out, const std::string&) {
            return out.empty() ? 0 : signal;
        };
        const ProcessRun run = RunProcess(CELVO_CLI, call);
        EXPECT_EQ(run.code, code);
        const std::size_t count = run.out.rfind("solutions=");
        ASSERT_NE(count, std::string::npos) << run.out.substr(0, 100);
        EXPECT_GT(std::stoull(run.out.substr(count + 10)), 0u);
        EXPECT_TRUE(run.out.ends_with("\n")) << run.out.substr(count);
        EXPECT_NE(run.err.find(": the answer above is only what was found so far\n"),
                  std::string::npos)
            << run.err;
    }
    for (const char* bad : {"-1", "soon", "", "nan"})
        EXPECT_EQ(Cli({"count", "many.nmg", "--timeout", bad}, m_dir.Path()).code, 2) << bad;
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
