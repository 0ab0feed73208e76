#include "cli_fixtures.h"

#include "crossword_builders.h"
#include "model/crossword_file.h"

#include <gtest/gtest.h>

namespace celvo {

std::string Saved(const TempDir& dir, CCrossword& cw, const std::string& name) {
    const std::string path = dir.File(name);
    EXPECT_TRUE(WriteCrosswordFile(cw, path, nullptr));
    return path;
}

std::unique_ptr<CCrossword> UnequalTotals() {
    auto cw = FourByThreeCrossword();
    SetColumnClues(*cw, 3, {});
    return cw;
}

const char* const TOTALS_MESSAGE =
    "Ошибка: Различные суммы чисел для цвета №1.\n Значения: слева - 3, сверху - 2\n";

} // namespace celvo
