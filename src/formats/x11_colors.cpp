#include "formats/x11_colors.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace celvo {

namespace {

struct NamedColor {
    std::string_view name; // lower case, without spaces
    int red, green, blue;
};

// Sorted by name, byte order.
constexpr NamedColor X11_COLORS[] = {
#include "x11_color_names.inc"
};

} // namespace

std::optional<COLORREF> X11ColorByName(std::string_view name) {
    std::string key;
    for (char c : name) {
        if (c == ' ' || c == '\t')
            continue;
        key += c >= 'A' && c <= 'Z' ? char(c + 32) : c;
    }
    const auto found = std::lower_bound(
        std::begin(X11_COLORS), std::end(X11_COLORS), key,
        [](const NamedColor& entry, const std::string& k) { return entry.name < k; });
    if (found == std::end(X11_COLORS) || found->name != key)
        return std::nullopt;
    return MakeRgb(std::uint8_t(found->red), std::uint8_t(found->green), std::uint8_t(found->blue));
}

} // namespace celvo
