#pragma once

#include "model/crossword.h"

#include <memory>
#include <string>
#include <vector>

namespace celvo {

// What the corpus runners share: their seeded random sets, so that every runner times the same
// crosswords, and the small helpers of their command lines and tables.

struct SeededSet {
    const char* name;
    int size;    // columns and rows
    int colors;  // with the background
    int percent; // of the cells painted
    int count;
    unsigned seed;
};

// r30x2 r30x4 r50x2 r80x4 r80x4d55 (55 % of the cells painted, where the line solver takes
// most of the time) r150x6, then the largest ones, only when named: r255x4 (one crossword) and
// r255x5 (three, five colours).
const std::vector<SeededSet>& SeededSets();

// The crosswords of `set` (clues calculated from seeded random pictures), named "NAME-i".
struct NamedCrossword {
    std::string name;
    std::unique_ptr<CCrossword> crossword;
};
std::vector<NamedCrossword> SeededCrosswords(const SeededSet& set);

// "a,b,c" as its parts.
std::vector<std::string> SplitList(const std::string& text);

// Whether `name` is on `list`; an empty list wants everything.
bool Wanted(const std::vector<std::string>& list, const std::string& name);

// 0 for no values.
double Median(std::vector<double> values);

} // namespace celvo
