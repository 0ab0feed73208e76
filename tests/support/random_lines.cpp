#include "random_lines.h"

#include "crossword_types.h"

#include <algorithm>
#include <array>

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

RandomLine RandomPictureLine(std::mt19937& rng, int length, int colors, double background) {
    std::bernoulli_distribution isBackground(background);
    std::vector<std::uint8_t> picture(length);
    for (auto& cell : picture)
        cell = isBackground(rng) ? CELL_EMPTY : std::uint8_t(Uniform(rng, 1, colors - 1));
    CapRunLengths(picture);
    return {std::vector<std::uint8_t>(length, CELL_EMPTY), RunsOf(picture)};
}

RandomLine RandomLineWithRuns(std::mt19937& rng, int length, int colors, int runCount) {
    // Run lengths share out the cells that the separating gaps leave.
    std::vector<LineRun> runs(runCount);
    int needed = 0;
    for (int j = 0; j < runCount; ++j) {
        runs[j] = {1, std::uint8_t(Uniform(rng, 1, colors - 1))};
        needed += 1 + (j > 0 && runs[j].color == runs[j - 1].color ? 1 : 0);
    }
    while (needed > length) {
        runs.pop_back();
        needed = 0;
        for (std::size_t j = 0; j < runs.size(); ++j)
            needed += 1 + (j > 0 && runs[j].color == runs[j - 1].color ? 1 : 0);
    }
    int spare = (length - needed) * 3 / 4; // leave some slack so the line is not settled at once
    while (spare > 0 && !runs.empty()) {
        LineRun& run = runs[Uniform(rng, 0, int(runs.size()) - 1)];
        if (run.length < 127) {
            ++run.length;
            --spare;
        }
    }
    return {std::vector<std::uint8_t>(length, CELL_EMPTY), runs};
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
