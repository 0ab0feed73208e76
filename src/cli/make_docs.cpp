// Writes celvo-cli's and celvo's man pages and the completion scripts into a folder, for the
// build: celvo-make-docs FOLDER.

#include "cli/cli_docs.h"

#include <cstdio>
#include <fstream>
#include <string>

using namespace celvo;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: celvo-make-docs FOLDER\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    const std::pair<const char*, std::string> files[] = {
        {"celvo-cli.1", CliManPage()},        {"celvo.1", WindowManPage()},
        {"celvo-cli.bash", BashCompletion()}, {"_celvo-cli", ZshCompletion()},
        {"celvo-cli.fish", FishCompletion()},
    };
    for (const auto& [name, text] : files) {
        std::ofstream out(folder + "/" + name, std::ios::binary);
        out << text;
        if (!out.flush()) {
            std::fprintf(stderr, "celvo-make-docs: %s/%s could not be written\n", folder.c_str(),
                         name);
            return 1;
        }
    }
    return 0;
}
