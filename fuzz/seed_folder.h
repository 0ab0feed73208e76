#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace celvo {

// The folder a seed generator writes into, named as its one command-line argument.
class CSeedFolder {
public:
    CSeedFolder() = default;
    // A folder given by the caller rather than by the command line.
    explicit CSeedFolder(std::string path) : m_path(std::move(path)) {}
    // False, with the usage on stderr, unless the command line names exactly one folder.
    bool Open(int argc, char** argv);
    // Writes one seed file; a failure is remembered for ExitCode.
    void Write(const std::string& name, const std::vector<std::uint8_t>& bytes);
    // 0 when every seed was written, 1 (with a message on stderr) otherwise.
    int ExitCode() const;

private:
    std::string m_path;
    bool m_failed = false;
};

} // namespace celvo
