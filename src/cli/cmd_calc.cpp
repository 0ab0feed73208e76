#include "cli/cli_common.h"

namespace celvo {

int RunCalc(const CCliParsed& args, CliStreams io) {
    const auto crossword = LoadPictureOrReport(args.Operand(0), io);
    if (!crossword)
        return 1;
    crossword->CalcClues();
    return SaveOrReport(*crossword, args.Operand(1), io) ? 0 : 1;
}

} // namespace celvo
