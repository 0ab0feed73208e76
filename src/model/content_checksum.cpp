#include "model/content_checksum.h"

namespace celvo {

std::uint64_t ContinueChecksum(std::uint64_t sum, const std::uint8_t* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        sum ^= bytes[i];
        sum *= 0x100000001b3ull;
    }
    return sum;
}

} // namespace celvo
