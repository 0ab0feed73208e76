// Writes the seed corpora of the exchange-format fuzzers, one folder a format (xml, non, g, nin)
// under the folder named on the command line: tiny puzzles written by Celvo's own writers
// (two colours and sixteen, a goal, a solving state with crosses, details with markup to escape)
// and a few hand-written files with what other programs write and Celvo's writers do not
// (several puzzles, a goal without clues, undefined colour letters, option lines, colour names).

#include "crossword_builders.h"
#include "formats/puzzle_formats.h"
#include "seed_folder.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace celvo;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_format_seeds FOLDER\n");
        return 2;
    }
    const std::string root = argv[1];
    struct Sample {
        std::string name;
        std::unique_ptr<CCrossword> crossword;
        CellMeaning cells;
        PuzzleInfo info;
    };
    std::vector<Sample> samples;
    samples.push_back({"picture-3x3",
                       FromPicture({"11.", ".1.", "111"}, 2),
                       CellMeaning::Picture,
                       {"Cup & \"saucer\"", "Анна <A>", "© 2026"}});
    samples.push_back({"colours-5x5",
                       FromPicture({"12345", "6789a", "bcdef", "fedcb", "a9876"}, 16),
                       CellMeaning::Picture,
                       {}});
    auto solving = FromPicture({"12.3", "1..3", ".22.", "3113"}, 4);
    for (std::uint8_t& cell : solving->m_cells.Data())
        cell = CELL_EMPTY;
    solving->m_cells[0][3] = CELL_CROSS;
    solving->m_cells[2][1] = 2;
    samples.push_back(
        {"solving-4x4", std::move(solving), CellMeaning::Progress, {"Solving", "", ""}});
    auto clues = FromPicture({"1.", ".1"}, 2);
    clues->m_cells[0][0] = clues->m_cells[1][1] = CELL_EMPTY;
    samples.push_back({"clues-2x2", std::move(clues), CellMeaning::Progress, {}});

    int failures = 0;
    for (const IPuzzleFormat* format : PuzzleFormats()) {
        if (format == &NmgFormat())
            continue;
        const std::string key(format->Key());
        const std::string path = root + "/" + key;
        std::error_code failed;
        std::filesystem::create_directories(path, failed);
        CSeedFolder folder(path);
        const std::string extension = "." + std::string(format->Extensions().front());
        if (format->CanWrite())
            for (Sample& s : samples)
                if (!format->Plan(*s.crossword, s.info, s.cells).Refused())
                    folder.Write(s.name + extension, format->Write(*s.crossword, s.info, s.cells));
        if (key == "xml") {
            folder.Write(
                "set" + extension,
                Bytes("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<puzzleset>"
                      "<puzzle type=\"grid\" defaultcolor=\"black\"><title>\xe9t\xe9</title>"
                      "<color name=\"white\" char=\".\">fff</color><color name=\"black\" "
                      "char=\"X\">000</color><color name=\"red\" char=\"r\">f00</color>"
                      "<solution type=\"goal\"><image>\n|X.r|\n|rr.|\n</image></solution>"
                      "<solution type=\"saved\"><image>|X?[.r]|\n|r.?|</image></solution>"
                      "</puzzle><puzzle/></puzzleset>\n"));
        } else if (key == "non") {
            folder.Write("letters" + extension,
                         Bytes("catalogue \"x\"\nwidth 3\nheight 2\nmaxrule 2\nrows\n1a,1b\n\n0\n"
                               "columns\n1a\n0\n1b\ngoal \"a0b000\"\n"));
        } else if (key == "g") {
            folder.Write(
                "options" + extension,
                Bytes("A comment: 1 2\n#c Griddler\n#d\n   0:   white\n1:* Light Blue  sky\n"
                      "@:X  #000000   black\n: rows\n2@\n\n1\n: columns\n2\n0\n1@\n"
                      ": end\nafter"));
            folder.Write("triddler" + extension, Bytes("#t\n: a\n1\n"));
        } else if (key == "nin") {
            folder.Write("plain" + extension, Bytes("3 2\n1 1\n\n1\n0\n1\n"));
        }
        failures += folder.ExitCode();
    }
    return failures == 0 ? 0 : 1;
}
