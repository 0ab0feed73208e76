#include "bmp_export.h"
#include "cli_common.h"

#include <ostream>

namespace {

int ExportBmp(const std::string& in, const std::string& out, CliStreams io) {
    const auto crossword = LoadOrReport(in, io);
    if (!crossword)
        return 1;
    std::string error;
    if (!WriteBmpFile(*crossword, out, &error)) {
        io.err << error << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int RunExportBmp(const CliArgs& args, CliStreams io) {
    if (args.size() != 2)
        return USAGE_ERROR;
    return ExportBmp(args[0], args[1], io);
}
