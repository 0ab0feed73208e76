#pragma once

#include "platform/app_options.h"
#include "platform/default_palette.h"
#include "platform/default_size.h"
#include "platform/settings_store.h"

#include "messages/ui_language.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace celvo {

// Every stored setting: where it lives, its key, and its typed accessor. Nothing else names a
// key. The byte layouts are those of app_options.h, default_size.h and default_palette.h; a value
// that is missing or malformed reads as that type's defaults. The keys and the file's place are
// what existing installations have on disk, so they never change.
namespace stored_settings {

// ~/.config/<ORGANISATION>/<APPLICATION>.ini
inline constexpr const char* ORGANISATION = "Varto Incorporation";
inline constexpr const char* APPLICATION = "Celvo";
// The group of the binary values and the group of the recent files ("File1".."File6").
inline constexpr const char* VALUES_GROUP = "Settings";
inline constexpr const char* RECENT_GROUP = "Recent File List";
inline constexpr const char* RECENT_KEY_PREFIX = "File";

inline constexpr const char* OPTIONS_KEY = "Options";
inline constexpr const char* DEFAULT_SIZE_KEY = "DefSize";
inline constexpr const char* DEFAULT_PALETTE_KEY = "DefColors";
// Beside the values above, one byte each: the view's zoom (1..8), whether the clues are pinned
// (0 or 1), and View > Language (LanguageChoice).
inline constexpr const char* ZOOM_KEY = "Zoom";
// Beside the zoom, the device pixel ratio it was chosen at, in hundredths (two bytes, low first).
inline constexpr const char* ZOOM_RATIO_KEY = "ZoomRatio";
inline constexpr const char* PIN_CLUES_KEY = "PinClues";
inline constexpr const char* LANGUAGE_KEY = "Language";
// The solver's comforts (PlayerOptions), one byte each.
inline constexpr const char* CROSS_OUT_FINISHED_KEY = "CrossOutFinished";
inline constexpr const char* DRAW_ALONG_LINE_KEY = "DrawAlongLine";
inline constexpr const char* SOLVING_TIMES_KEY = "SolvingTimes";

} // namespace stored_settings

// The four options ("Options").
AppOptions ReadOptions(const ISettingsStore& store);
void WriteOptions(ISettingsStore& store, const AppOptions& options);
// The size File > New offers ("DefSize").
DefaultSize ReadDefaultSize(const ISettingsStore& store);
void WriteDefaultSize(ISettingsStore& store, const DefaultSize& size);
// The palette File > New offers ("DefColors"): `count` (2..16) colours of `colors`.
DefaultPalette ReadDefaultPalette(const ISettingsStore& store);
void WriteDefaultPalette(ISettingsStore& store, std::uint8_t count,
                         const std::array<COLORREF, MAX_COLORS>& colors);
// The view's zoom ("Zoom"); nothing when none is stored or it lies outside 1..8.
std::optional<int> ReadZoom(const ISettingsStore& store);
void WriteZoom(ISettingsStore& store, int zoom);
// The device pixel ratio of the stored zoom ("ZoomRatio"); 1 when none or no valid one is
// stored (a zoom kept before the ratio was).
double ReadZoomRatio(const ISettingsStore& store);
void WriteZoomRatio(ISettingsStore& store, double ratio);
// Pinned clues ("PinClues"); off when nothing is stored.
bool ReadPinClues(const ISettingsStore& store);
void WritePinClues(ISettingsStore& store, bool pin);
// The solver's comforts; off when nothing is stored.
PlayerOptions ReadPlayerOptions(const ISettingsStore& store);
void WritePlayerOptions(ISettingsStore& store, const PlayerOptions& options);
// How long each puzzle has been solved for, by CluesHash ("SolvingTimes": 12 bytes an entry, the
// hash then the seconds, both little-endian; the most recent first, at most SOLVING_TIMES_KEPT).
inline constexpr int SOLVING_TIMES_KEPT = 100;
// 0 for a puzzle with no time stored.
std::uint32_t ReadSolvingTime(const ISettingsStore& store, std::uint64_t clues);
// Puts the puzzle's time first; 0 takes the puzzle out of the list.
void WriteSolvingTime(ISettingsStore& store, std::uint64_t clues, std::uint32_t seconds);
// View > Language ("Language"); System when nothing or something unknown is stored.
LanguageChoice ReadLanguageChoice(const ISettingsStore& store);
void WriteLanguageChoice(ISettingsStore& store, LanguageChoice choice);

} // namespace celvo
