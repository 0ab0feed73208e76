#include "cli/cli_common.h"

#include <ostream>

namespace celvo {

int RunCheck(const CCliParsed& args, CliStreams io) {
    const auto crossword = LoadCheckedOrReport(args.Operand(0), args, io);
    if (!crossword)
        return 1;
    io.out << (args.Has("--json") ? "{\"ok\": true}\n" : "OK\n");
    return 0;
}

} // namespace celvo
