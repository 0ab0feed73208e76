#include "platform/stored_settings.h"

#include <algorithm>
#include <cmath>

namespace celvo {

namespace {

QString Key(const char* key) {
    return QString::fromLatin1(key);
}

// A value of exactly one byte, or nothing.
std::optional<int> ReadByte(const ISettingsStore& store, const char* key) {
    const auto bytes = store.ReadBinary(Key(key));
    if (!bytes || bytes->size() != 1)
        return std::nullopt;
    return int(std::uint8_t((*bytes)[0]));
}

void WriteByte(ISettingsStore& store, const char* key, int value) {
    store.WriteBinary(Key(key), QByteArray(1, char(value)));
}

} // namespace

AppOptions ReadOptions(const ISettingsStore& store) {
    return AppOptions::FromBytes(store.ReadBinary(Key(stored_settings::OPTIONS_KEY)));
}

void WriteOptions(ISettingsStore& store, const AppOptions& options) {
    store.WriteBinary(Key(stored_settings::OPTIONS_KEY), options.ToBytes());
}

DefaultSize ReadDefaultSize(const ISettingsStore& store) {
    return DefaultSize::FromBytes(store.ReadBinary(Key(stored_settings::DEFAULT_SIZE_KEY)));
}

void WriteDefaultSize(ISettingsStore& store, const DefaultSize& size) {
    store.WriteBinary(Key(stored_settings::DEFAULT_SIZE_KEY), size.ToBytes());
}

DefaultPalette ReadDefaultPalette(const ISettingsStore& store) {
    return DefaultPalette::FromBytes(store.ReadBinary(Key(stored_settings::DEFAULT_PALETTE_KEY)));
}

void WriteDefaultPalette(ISettingsStore& store, std::uint8_t count,
                         const std::array<COLORREF, MAX_COLORS>& colors) {
    store.WriteBinary(Key(stored_settings::DEFAULT_PALETTE_KEY),
                      DefaultPalette::ToBytes(count, colors));
}

std::optional<int> ReadZoom(const ISettingsStore& store) {
    const std::optional<int> zoom = ReadByte(store, stored_settings::ZOOM_KEY);
    if (zoom && (*zoom < 1 || *zoom > 8))
        return std::nullopt;
    return zoom;
}

void WriteZoom(ISettingsStore& store, int zoom) {
    WriteByte(store, stored_settings::ZOOM_KEY, zoom);
}

double ReadZoomRatio(const ISettingsStore& store) {
    const auto bytes = store.ReadBinary(Key(stored_settings::ZOOM_RATIO_KEY));
    if (!bytes || bytes->size() != 2)
        return 1.0;
    const int hundredths = std::uint8_t((*bytes)[0]) | std::uint8_t((*bytes)[1]) << 8;
    return hundredths > 0 ? hundredths / 100.0 : 1.0;
}

void WriteZoomRatio(ISettingsStore& store, double ratio) {
    const int hundredths = std::clamp(int(std::lround(ratio * 100)), 1, 0xFFFF);
    QByteArray bytes(2, '\0');
    bytes[0] = char(hundredths & 0xFF);
    bytes[1] = char(hundredths >> 8);
    store.WriteBinary(Key(stored_settings::ZOOM_RATIO_KEY), bytes);
}

bool ReadPinClues(const ISettingsStore& store) {
    return ReadByte(store, stored_settings::PIN_CLUES_KEY).value_or(0) != 0;
}

void WritePinClues(ISettingsStore& store, bool pin) {
    WriteByte(store, stored_settings::PIN_CLUES_KEY, pin ? 1 : 0);
}

LanguageChoice ReadLanguageChoice(const ISettingsStore& store) {
    return LanguageChoiceFromByte(ReadByte(store, stored_settings::LANGUAGE_KEY).value_or(0));
}

void WriteLanguageChoice(ISettingsStore& store, LanguageChoice choice) {
    WriteByte(store, stored_settings::LANGUAGE_KEY, int(choice));
}

} // namespace celvo
