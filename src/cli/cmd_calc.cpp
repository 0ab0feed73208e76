#include "cli_common.h"
#include "crossword_file.h"

#include <ostream>

int RunCalc(const CliArgs& args, CliStreams io) {
    if (args.size() != 2)
        return USAGE_ERROR;
    const auto crossword = LoadOrReport(args[0], io);
    if (!crossword)
        return 1;
    crossword->CalcClues();
    std::string error;
    if (!WriteCrosswordFile(*crossword, args[1], &error)) {
        io.err << error << '\n';
        return 1;
    }
    return 0;
}
