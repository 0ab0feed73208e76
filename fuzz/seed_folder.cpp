#include "seed_folder.h"

#include <fstream>
#include <iostream>

namespace celvo {

bool CSeedFolder::Open(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << (argc > 0 ? argv[0] : "make-seeds") << " FOLDER\n";
        return false;
    }
    m_path = argv[1];
    return true;
}

void CSeedFolder::Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(m_path + "/" + name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    m_failed |= !out;
}

int CSeedFolder::ExitCode() const {
    if (m_failed)
        std::cerr << "cannot write the seeds into " << m_path << '\n';
    return m_failed ? 1 : 0;
}

} // namespace celvo
