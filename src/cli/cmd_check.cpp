#include "cli_common.h"

#include <ostream>

int RunCheck(const CliArgs& args, CliStreams io) {
    if (args.size() != 1)
        return USAGE_ERROR;
    const auto crossword = LoadOrReport(args[0], io);
    if (!crossword)
        return 1;
    PrintingSink sink(io.out);
    if (!crossword->CheckClues(false, sink))
        return 1;
    io.out << "OK\n";
    return 0;
}
