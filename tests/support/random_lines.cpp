#include "random_lines.h"

#include "model/crossword_types.h"

#include <algorithm>
#include <array>

namespace celvo {

namespace {

int Uniform(std::mt19937& rng, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng);
}

std::vector<LineRun> RunsOf(const std::vector<std::uint8_t>& picture) {
    std::vector<LineRun> runs;
    for (std::size_t p = 0; p < picture.size();) {
        std::size_t end = p;
        while (end < picture.size() && picture[end] == picture[p])
            ++end;
        // Runs of 128 or more do not fit a clue; cut them (a cross keeps the picture valid).
        if (picture[p] != CELL_EMPTY)
            runs.push_back({std::uint8_t(std::min<std::size_t>(end - p, 127)), picture[p]});
        p = end;
    }
    return runs;
}

void CapRunLengths(std::vector<std::uint8_t>& picture) {
    int runLength = 0;
    for (std::size_t p = 0; p < picture.size(); ++p) {
        runLength = p > 0 && picture[p] == picture[p - 1] ? runLength + 1 : 1;
        if (picture[p] != CELL_EMPTY && runLength > 127) {
            picture[p] = CELL_EMPTY;
            runLength = 0;
        }
    }
}

} // namespace

RandomLine RandomLineWithRuns(std::mt19937& rng, int length, int colors, int runCount,
                              double revealed) {
    std::vector<LineRun> runs;
    int needed = 0; // cells the runs take at least, with the gaps that same colours need
    for (int j = 0; j < runCount; ++j) {
        const LineRun run{1, std::uint8_t(Uniform(rng, 1, colors - 1))};
        const int gap = !runs.empty() && runs.back().color == run.color ? 1 : 0;
        if (needed + gap + 1 > length)
            break;
        needed += gap + 1;
        runs.push_back(run);
    }
    // Most spare cells lengthen the runs, the rest widen random gaps.
    int spare = length - needed;
    int room = 0; // runs stop at 127, the largest number a clue holds
    for (const LineRun& run : runs)
        room += 127 - run.length;
    for (int grow = std::min(spare * 3 / 4, room); grow > 0;) {
        LineRun& run = runs[Uniform(rng, 0, int(runs.size()) - 1)];
        if (run.length < 127) {
            ++run.length;
            --grow;
            --spare;
        }
    }
    std::vector<int> extraGap(runs.size() + 1, 0);
    for (; spare > 0; --spare)
        ++extraGap[Uniform(rng, 0, int(runs.size()))];

    std::vector<std::uint8_t> picture;
    for (std::size_t j = 0; j < runs.size(); ++j) {
        const bool separated = j > 0 && runs[j].color == runs[j - 1].color;
        picture.insert(picture.end(), extraGap[j] + (separated ? 1 : 0), CELL_EMPTY);
        picture.insert(picture.end(), runs[j].length, runs[j].color);
    }
    picture.resize(length, CELL_EMPTY);

    RandomLine line{std::vector<std::uint8_t>(length, CELL_EMPTY), runs};
    std::bernoulli_distribution reveal(revealed);
    for (int p = 0; p < length; ++p) {
        if (reveal(rng))
            line.cells[p] = picture[p] == CELL_EMPTY ? CELL_CROSS : picture[p];
    }
    return line;
}

RandomLine RandomTestLine(std::mt19937& rng) {
    const int maxLength = std::array{4, 12, 40, 255}[Uniform(rng, 0, 3)];
    const int length = Uniform(rng, 1, maxLength);
    const int colors = Uniform(rng, 2, 16);
    const double background = Uniform(rng, 1, 9) / 10.0;
    std::bernoulli_distribution isBackground(background);
    std::vector<std::uint8_t> picture(length);
    for (auto& cell : picture)
        cell = isBackground(rng) ? CELL_EMPTY : std::uint8_t(Uniform(rng, 1, colors - 1));
    CapRunLengths(picture);
    RandomLine line{std::vector<std::uint8_t>(length, CELL_EMPTY), RunsOf(picture)};

    auto randomColor = [&] { return std::uint8_t(Uniform(rng, 1, colors - 1)); };
    switch (Uniform(rng, 0, 5)) {
    case 0: // runs unrelated to the picture
        line.runs.resize(Uniform(rng, 1, std::max(1, length / 2)));
        for (auto& run : line.runs)
            run = {std::uint8_t(Uniform(rng, 1, std::max(1, length / 4))), randomColor()};
        break;
    case 1: // one run a little off
        if (!line.runs.empty()) {
            LineRun& run = line.runs[Uniform(rng, 0, int(line.runs.size()) - 1)];
            if (Uniform(rng, 0, 1) == 0)
                run.color = randomColor();
            else
                run.length = std::uint8_t(std::clamp(run.length + Uniform(rng, -1, 1), 1, 127));
        }
        break;
    case 2: // colour bytes that only an unchecked file holds
        for (auto& run : line.runs) {
            if (Uniform(rng, 0, 7) == 0)
                run.color = std::array<std::uint8_t, 4>{0, 255, 16, 200}[Uniform(rng, 0, 3)];
        }
        break;
    default:
        break;
    }

    const double revealed = Uniform(rng, 0, 10) / 10.0;
    const double wrong = Uniform(rng, 0, 1) == 0 ? 0.0 : Uniform(rng, 1, 5) / 100.0;
    std::bernoulli_distribution reveal(revealed), corrupt(wrong);
    for (int p = 0; p < length; ++p) {
        if (corrupt(rng))
            line.cells[p] = Uniform(rng, 0, 3) == 0 ? CELL_CROSS : randomColor();
        else if (reveal(rng))
            line.cells[p] = picture[p] == CELL_EMPTY ? CELL_CROSS : picture[p];
    }
    return line;
}

} // namespace celvo
