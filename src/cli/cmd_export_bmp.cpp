#include "bmp/bmp_export.h"
#include "cli/cli_common.h"
#include "messages/notice_texts.h"

#include <ostream>

namespace celvo {

namespace {

int ExportBmp(const std::string& in, const std::string& out, CliStreams io) {
    const auto crossword = LoadPictureOrReport(in, io);
    if (!crossword)
        return 1;
    return WriteOutputOrReport(out, EncodeBmp(*crossword), io) ? 0 : 1;
}

} // namespace

int RunExportBmp(const CCliParsed& args, CliStreams io) {
    return ExportBmp(args.Operand(0), args.Operand(1), io);
}

} // namespace celvo
