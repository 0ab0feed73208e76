#include "platform/stored_settings.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

PlayerOptions ReadPlayerOptions(const ISettingsStore& store) {
    PlayerOptions options;
    options.crossOutFinished =
        ReadByte(store, stored_settings::CROSS_OUT_FINISHED_KEY).value_or(0) != 0;
    options.drawAlongLine = ReadByte(store, stored_settings::DRAW_ALONG_LINE_KEY).value_or(0) != 0;
    return options;
}

void WritePlayerOptions(ISettingsStore& store, const PlayerOptions& options) {
    WriteByte(store, stored_settings::CROSS_OUT_FINISHED_KEY, options.crossOutFinished ? 1 : 0);
    WriteByte(store, stored_settings::DRAW_ALONG_LINE_KEY, options.drawAlongLine ? 1 : 0);
}

LanguageChoice ReadLanguageChoice(const ISettingsStore& store) {
    return LanguageChoiceFromByte(ReadByte(store, stored_settings::LANGUAGE_KEY).value_or(0));
}

void WriteLanguageChoice(ISettingsStore& store, LanguageChoice choice) {
    WriteByte(store, stored_settings::LANGUAGE_KEY, int(choice));
}

namespace {

struct SolvingTime {
    std::uint64_t clues;
    std::uint32_t seconds;
};
constexpr int SOLVING_TIME_BYTES = 12;

std::vector<SolvingTime> ReadSolvingTimes(const ISettingsStore& store) {
    std::vector<SolvingTime> times;
    const auto bytes = store.ReadBinary(Key(stored_settings::SOLVING_TIMES_KEY));
    if (!bytes || bytes->size() % SOLVING_TIME_BYTES != 0)
        return times;
    auto byte = [&bytes](int i) { return std::uint64_t(std::uint8_t((*bytes)[i])); };
    for (int at = 0;
         at + SOLVING_TIME_BYTES <= bytes->size() && int(times.size()) < SOLVING_TIMES_KEPT;
         at += SOLVING_TIME_BYTES) {
        SolvingTime time{0, 0};
        for (int i = 0; i < 8; ++i)
            time.clues |= byte(at + i) << (8 * i);
        for (int i = 0; i < 4; ++i)
            time.seconds |= std::uint32_t(byte(at + 8 + i) << (8 * i));
        times.push_back(time);
    }
    return times;
}

} // namespace

std::uint32_t ReadSolvingTime(const ISettingsStore& store, std::uint64_t clues) {
    for (const SolvingTime& time : ReadSolvingTimes(store))
        if (time.clues == clues)
            return time.seconds;
    return 0;
}

void WriteSolvingTime(ISettingsStore& store, std::uint64_t clues, std::uint32_t seconds) {
    std::vector<SolvingTime> times = ReadSolvingTimes(store);
    const auto found = std::find_if(times.begin(), times.end(), [clues](const SolvingTime& time) {
        return time.clues == clues;
    });
    if (found == times.end() && seconds == 0)
        return;
    if (found != times.end() && found == times.begin() && found->seconds == seconds)
        return;
    if (found != times.end())
        times.erase(found);
    if (seconds != 0)
        times.insert(times.begin(), SolvingTime{clues, seconds});
    if (int(times.size()) > SOLVING_TIMES_KEPT)
        times.resize(std::size_t(SOLVING_TIMES_KEPT));
    QByteArray bytes;
    for (const SolvingTime& time : times) {
        for (int i = 0; i < 8; ++i)
            bytes.append(char(time.clues >> (8 * i)));
        for (int i = 0; i < 4; ++i)
            bytes.append(char(time.seconds >> (8 * i)));
    }
    store.WriteBinary(Key(stored_settings::SOLVING_TIMES_KEY), bytes);
}

} // namespace celvo
