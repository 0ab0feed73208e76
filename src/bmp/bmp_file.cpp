#include "bmp/bmp_file.h"

#include "bmp/bmp_format.h"
#include "model/atomic_file.h"

namespace celvo {

bool ReadFileHead(const std::string& path, std::size_t maxBytes, FileHead& head, Notice& error) {
    return ReadFilePrefix(path, maxBytes, head.bytes, &error, &head.length);
}

BmpLoad LoadBmpFile(const std::string& path) {
    FileHead head;
    Notice error;
    if (!ReadFileHead(path, BMP_LARGEST_FILE, head, error))
        return {BmpLoadStatus::FileError, error, std::nullopt};
    BmpDecoded decoded = DecodeBmp(head.bytes, head.length);
    if (!decoded.picture)
        return {BmpLoadStatus::Refused, decoded.refusal, std::nullopt};
    return {BmpLoadStatus::Loaded, {}, std::move(decoded.picture)};
}

} // namespace celvo
