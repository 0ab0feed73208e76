#pragma once

#include "model/crossword_types.h"
#include "platform/prompter.h"
#include "platform/stored_settings.h"

#include <cstdint>

namespace celvo {

// What the application object shares with the document, the view, the frame and the dialogs.
// CCelvoApp is the one owner; the others hold a reference, so there is no global.
struct AppState {
    AppState(IPrompter& prompter, ISettingsStore& settings)
        : m_prompter(prompter), m_settings(settings), m_options(ReadOptions(settings)) {}

    IPrompter& m_prompter;
    ISettingsStore& m_settings;

    AppOptions m_options;
    // A crossword has been set up since start: the full menu is installed, the toolbar shown.
    bool m_bCrosswordReady = false;
    // The drawing colour, a palette index 0..15.
    std::uint8_t m_curColor = 1;
    // The colour around the disc of every colour swatch; the frame sets it from its toolbar.
    COLORREF m_swatchBack = MakeRgb(240, 240, 240);
};

} // namespace celvo
