#include "bmp_file.h"

#include "bmp_format.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

std::string ReadErrorMessage(const std::string& path, const std::string& reason) {
    return "Не удалось прочитать файл \"" + path + "\".\n" + reason;
}

} // namespace

bool ReadFileHead(const std::string& path, std::size_t maxBytes, FileHead& head,
                  std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec) {
        error = ReadErrorMessage(path, ec.message());
        return false;
    }
    // A folder cannot be read as a file, and a device or pipe could block the reader forever.
    if (fs::is_directory(status)) {
        error = ReadErrorMessage(path, std::make_error_code(std::errc::is_a_directory).message());
        return false;
    }
    if (!fs::is_regular_file(status)) {
        error = ReadErrorMessage(path, "Not a regular file");
        return false;
    }

    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = ReadErrorMessage(path, std::strerror(errno ? errno : EIO));
        return false;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff length = in.tellg();
    in.seekg(0, std::ios::beg);
    if (length < 0 || !in) {
        error = ReadErrorMessage(path, std::strerror(errno ? errno : EIO));
        return false;
    }
    head.length = std::uint64_t(length);
    const std::size_t wanted =
        head.length < maxBytes ? std::size_t(head.length) : std::size_t(maxBytes);
    head.bytes.assign(wanted, 0);
    in.read(reinterpret_cast<char*>(head.bytes.data()), std::streamsize(wanted));
    if (std::size_t(in.gcount()) != wanted) {
        error = ReadErrorMessage(path, std::strerror(errno ? errno : EIO));
        return false;
    }
    return true;
}

BmpLoad LoadBmpFile(const std::string& path) {
    FileHead head;
    std::string error;
    if (!ReadFileHead(path, BMP_LARGEST_FILE, head, error))
        return {BmpLoadStatus::FileError, error, std::nullopt};
    BmpDecoded decoded = DecodeBmp(head.bytes, head.length);
    if (!decoded.picture)
        return {BmpLoadStatus::Refused, decoded.refusal, std::nullopt};
    return {BmpLoadStatus::Loaded, {}, std::move(decoded.picture)};
}
