#include "cli_call.h"
#include "picture_fixtures.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <random>

using namespace celvo;

namespace {

const PictureLegend LEGEND{{'.', {255, 255, 255}}, {'r', {200, 30, 30}}, {'b', {20, 40, 200}}};

// The crossword import-image makes of `art`: its cells are the picture, so they give every clue.
std::string ImportedFile(const TempDir& dir, const std::vector<std::string>& art,
                         const std::string& name) {
    WriteBytes(dir.File(name + ".png"), EncodeRgbaPng(PictureFromArt(art, LEGEND)));
    const CliResult run = Call("import-image", {dir.File(name + ".png"), dir.File(name + ".nmg")});
    EXPECT_EQ(run.code, 0) << run.err;
    return dir.File(name + ".nmg");
}

// "solutions=N" of count's last line, N at most 2 with --max 2.
std::string CountLine(const CliResult& run) {
    const std::size_t at = run.out.rfind("solutions=");
    return at == std::string::npos ? run.out : run.out.substr(at, run.out.find('\n', at) - at);
}

// Random pixels in `colours` of ".rb": the two-colour ones are mostly ambiguous.
std::vector<std::string> NoisyArt(unsigned seed, unsigned colours) {
    std::mt19937 rng(seed);
    std::vector<std::string> art(9, std::string(9, '.'));
    for (std::string& row : art) {
        for (char& pixel : row)
            pixel = ".rb"[rng() % colours];
    }
    return art;
}

} // namespace

// An author checks uniqueness with count: from the clues alone it must agree with rate, and the
// picture's own cells must not pass for an answer without a word said.
TEST(CliBlank, CountFromTheCluesAgreesWithRateOnImportedPictures) {
    TempDir dir;
    struct Case {
        std::string name;
        std::vector<std::string> art;
    };
    std::vector<Case> cases{
        {"ambiguous", {"r.", ".r"}},
        {"unique", {"rr.", "r..", "..b"}},
    };
    for (unsigned seed = 1; seed <= 8; ++seed)
        cases.push_back({"noisy" + std::to_string(seed), NoisyArt(seed, 2 + seed % 2)});
    int ambiguous = 0;
    for (const Case& c : cases) {
        const std::string file = ImportedFile(dir, c.art, c.name);
        const CliResult rate = Call("rate", {file, "--json"});
        ASSERT_EQ(rate.code, 0) << c.name << rate.out;
        const std::string solutions = rate.out.substr(rate.out.find("\"solutions\": ") + 13, 1);
        const CliResult blank = Call("count", {file, "--blank", "--max", "2"});
        EXPECT_EQ(blank.code, 0) << c.name;
        EXPECT_EQ(CountLine(blank), "solutions=" + solutions) << c.name;
        EXPECT_EQ(blank.err, "") << c.name;
        ambiguous += solutions == "2";

        // From the finished cells the search finds just them, and says where it started.
        const CliResult stored = Call("count", {file, "--max", "2"}, UiLanguage::English);
        EXPECT_EQ(CountLine(stored), "solutions=1") << c.name;
        EXPECT_EQ(stored.err, "celvo-cli: count: the cells of " + file +
                                  " already give every clue, so count starts from them; "
                                  "--blank or rate checks the clues alone\n");
    }
    EXPECT_GE(ambiguous, 3); // the noisy pictures include ambiguous ones
}

TEST(CliBlank, SolveAndHintStartFromTheCluesAlone) {
    TempDir dir;
    const std::string file = ImportedFile(dir, {"r.", ".r"}, "checker");
    const CliResult solved = Call("solve", {file, "--grid"});
    EXPECT_EQ(solved.out, "Кроссворд решён!\n1x\nx1\n");
    EXPECT_NE(solved.err.find("--blank"), std::string::npos) << solved.err;
    const CliResult stuck = Call("solve", {file, "--grid", "--blank"});
    EXPECT_EQ(stuck.out,
              "Больше кроссворд не изменяется.\nВведите дополнительные данные.\n..\n..\n");
    EXPECT_EQ(stuck.err, "");
    const CliResult hint = Call("hint", {file, "--blank"});
    EXPECT_EQ(hint.out, "Больше кроссворд не изменяется.\nВведите дополнительные данные.\n");
    EXPECT_EQ(hint.err, "");
    EXPECT_NE(Call("hint", {file}).err.find("--blank"), std::string::npos);
}
