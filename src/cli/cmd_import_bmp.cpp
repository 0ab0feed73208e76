#include "bmp/bmp_file.h"
#include "bmp/bmp_format.h"
#include "cli/cli_common.h"
#include "messages/notice_texts.h"
#include "model/crossword_file.h"

#include <ostream>

namespace celvo {

namespace {

// The command line has no saved default palette, so an all-background picture takes the built-in
// one.
int ImportBmp(const std::string& in, const std::string& out, CliStreams io) {
    FileHead head;
    if (!ReadHeadOrReport(in, BMP_LARGEST_FILE, head, io))
        return 1;
    const BmpDecoded decoded = DecodeBmp(head.bytes, head.length);
    if (!decoded.picture) {
        Complain(io, decoded.refusal);
        return 1;
    }
    const auto crossword = BuildImportedCrossword(*decoded.picture, BuiltInDefaultPalette());
    return SaveOrReport(*crossword, out, io) ? 0 : 1;
}

} // namespace

int RunImportBmp(const CCliParsed& args, CliStreams io) {
    return ImportBmp(args.Operand(0), args.Operand(1), io);
}

} // namespace celvo
