#include "bmp/bmp_file.h"
#include "cli/cli_common.h"
#include "messages/notice_texts.h"
#include "model/crossword_file.h"

#include <ostream>

namespace celvo {

namespace {

// The command line has no saved default palette, so an all-background picture takes the built-in
// one.
int ImportBmp(const std::string& in, const std::string& out, CliStreams io) {
    RollBackInterruptedSaveOf(in, io);
    const BmpLoad load = LoadBmpFile(in);
    if (!load.picture) {
        Complain(io, load.notice);
        return 1;
    }
    const auto crossword = BuildImportedCrossword(*load.picture, BuiltInDefaultPalette());
    Notice error;
    if (!WriteCrosswordFile(*crossword, out, &error)) {
        Complain(io, error);
        return 1;
    }
    return 0;
}

} // namespace

int RunImportBmp(const CCliParsed& args, CliStreams io) {
    return ImportBmp(args.Operand(0), args.Operand(1), io);
}

} // namespace celvo
