#pragma once

#include <QByteArray>

namespace celvo {

// The options of View > Settings as the stored "Options" value holds them, named, so a test says
// which are on: OptionBytes(OPTION_THIN_STRIKE | OPTION_FILL_AT_ONCE).
enum StoredOption : unsigned {
    OPTION_THIN_STRIKE = 1u << 0,        // crossed-out numbers struck with a thin line
    OPTION_DRAW_LINES = 1u << 1,         // strokes paint straight lines
    OPTION_FILL_AT_ONCE = 1u << 2,       // a rectangle is painted while it is dragged
    OPTION_FIT_WINDOW_ON_OPEN = 1u << 3, // the window is fitted to each crossword
};
constexpr unsigned DEFAULT_OPTIONS =
    OPTION_THIN_STRIKE | OPTION_FILL_AT_ONCE | OPTION_FIT_WINDOW_ON_OPEN;

// The four bytes, one an option in the order above: 1 for the options in `on`, 0 for the rest.
inline QByteArray OptionBytes(unsigned on) {
    QByteArray bytes;
    for (unsigned option :
         {OPTION_THIN_STRIKE, OPTION_DRAW_LINES, OPTION_FILL_AT_ONCE, OPTION_FIT_WINDOW_ON_OPEN})
        bytes.append(char((on & option) ? 1 : 0));
    return bytes;
}

} // namespace celvo
