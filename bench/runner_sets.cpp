#include "runner_sets.h"

#include "crossword_builders.h"

#include <algorithm>
#include <random>
#include <sstream>

namespace celvo {

const std::vector<SeededSet>& SeededSets() {
    static const std::vector<SeededSet> sets = {
        {"r30x2", 30, 2, 50, 100, 30},   {"r30x4", 30, 4, 50, 30, 34},
        {"r50x2", 50, 2, 50, 20, 50},    {"r80x4", 80, 4, 50, 6, 84},
        {"r80x4d55", 80, 4, 55, 6, 855}, {"r150x6", 150, 6, 50, 3, 156},
        {"r255x4", 255, 4, 50, 1, 255},  {"r255x5", 255, 5, 50, 3, 2555},
    };
    return sets;
}

std::vector<NamedCrossword> SeededCrosswords(const SeededSet& set) {
    std::vector<NamedCrossword> crosswords;
    std::mt19937 rng(set.seed);
    for (int i = 0; i < set.count; ++i) {
        const auto picture = RandomPicture(rng, set.size, set.size, set.colors, set.percent);
        crosswords.push_back({std::string(set.name) + "-" + std::to_string(i),
                              FromPicture(picture, set.colors, true)});
    }
    return crosswords;
}

std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');)
        parts.push_back(part);
    return parts;
}

bool Wanted(const std::vector<std::string>& list, const std::string& name) {
    return list.empty() || std::find(list.begin(), list.end(), name) != list.end();
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace celvo
