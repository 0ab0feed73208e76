// Prints the help page that F1 of a program in the folder given would open, as FindHelpFile finds
// it without the source tree's copy: the install check runs it on the installed bin/ folder.
// Exit code 0 found, 1 none found, 2 usage.

#include "app/help.h"

#include <cstdio>

using namespace celvo;

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: installed_help_lookup BIN_DIR\n");
        return 2;
    }
    const QString page = FindHelpFile(QString::fromLocal8Bit(argv[1]), QString());
    std::printf("%s\n", page.toLocal8Bit().constData());
    return page.isEmpty() ? 1 : 0;
}
