#include "model/journal_format.h"

#include "model/content_checksum.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <unistd.h>

namespace celvo {

namespace {

constexpr char MAGIC[8] = {'C', 'E', 'L', 'V', 'O', 'J', 'N', '1'};
// magic, length, six numbers, the path's length; then the path and the header's own checksum.
constexpr std::size_t FIXED_PART = 8 + 4 + 6 * 8 + 4;
constexpr std::size_t CHECKSUM_PART = 8;
constexpr char NAME_SUFFIX[] = ".journal";

void Put(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(std::uint8_t(value >> (8 * i)));
}

std::uint64_t Get(const std::uint8_t* at, int bytes) {
    std::uint64_t value = 0;
    for (int i = bytes; i-- > 0;)
        value = (value << 8) | at[i];
    return value;
}

bool ReadAt(int fd, std::uint8_t* to, std::size_t size, off_t offset) {
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = ::pread(fd, to + done, size - done, offset + off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

} // namespace

std::string JournalName(dev_t device, ino_t inode) {
    char name[64];
    std::snprintf(name, sizeof name, "%llx-%llx%s", static_cast<unsigned long long>(device),
                  static_cast<unsigned long long>(inode), NAME_SUFFIX);
    return name;
}

bool IsJournalName(const char* name) {
    const std::string_view text(name);
    const std::size_t suffix = sizeof NAME_SUFFIX - 1;
    if (text.size() <= suffix || !text.ends_with(NAME_SUFFIX))
        return false;
    const std::string_view stem = text.substr(0, text.size() - suffix);
    const std::size_t dash = stem.find('-');
    return dash != 0 && dash != std::string_view::npos && dash + 1 < stem.size() &&
           stem.find_first_not_of("0123456789abcdef-") == std::string_view::npos &&
           stem.find('-', dash + 1) == std::string_view::npos;
}

std::vector<std::uint8_t> EncodeJournalHeader(const JournalHeader& header) {
    std::vector<std::uint8_t> out(MAGIC, MAGIC + sizeof MAGIC);
    Put(out, FIXED_PART + header.path.size() + CHECKSUM_PART, 4);
    for (const std::uint64_t value : {header.device, header.inode, header.oldSize, header.newSize,
                                      header.oldChecksum, header.newChecksum})
        Put(out, value, 8);
    Put(out, header.path.size(), 4);
    out.insert(out.end(), header.path.begin(), header.path.end());
    Put(out, ContentChecksum(out.data(), out.size()), 8);
    return out;
}

bool ReadJournalHeader(int fd, JournalHeader& header, std::uint64_t& bodyOffset) {
    std::uint8_t fixed[FIXED_PART];
    if (!ReadAt(fd, fixed, sizeof fixed, 0) || std::memcmp(fixed, MAGIC, sizeof MAGIC) != 0)
        return false;
    const std::uint64_t length = Get(fixed + 8, 4);
    const std::uint64_t pathLength = Get(fixed + FIXED_PART - 4, 4);
    if (pathLength == 0 || pathLength >= PATH_MAX ||
        length != FIXED_PART + pathLength + CHECKSUM_PART)
        return false;
    std::vector<std::uint8_t> all(static_cast<std::size_t>(length));
    if (!ReadAt(fd, all.data(), all.size(), 0))
        return false;
    const std::size_t summed = all.size() - CHECKSUM_PART;
    if (Get(all.data() + summed, 8) != ContentChecksum(all.data(), summed))
        return false;
    const std::uint8_t* at = all.data() + 12;
    std::uint64_t* fields[] = {&header.device,  &header.inode,       &header.oldSize,
                               &header.newSize, &header.oldChecksum, &header.newChecksum};
    for (std::uint64_t* field : fields) {
        *field = Get(at, 8);
        at += 8;
    }
    header.path.assign(reinterpret_cast<const char*>(all.data() + FIXED_PART),
                       std::size_t(pathLength));
    bodyOffset = length;
    return true;
}

} // namespace celvo
