#include "picture/picture_resample.h"

#include "picture/lab_color.h"

#include <array>
#include <cstdint>
#include <unordered_map>

namespace celvo {

namespace {

// One source pixel's share of a target pixel along one axis, in units of 1 / target length.
struct AxisShare {
    int source;
    std::int64_t weight;
};

// Target pixel i of n covers [i * s, (i + 1) * s) and source pixel j covers [j * n, (j + 1) * n),
// both in units of 1 / n of a source pixel, so every overlap is a whole number.
std::vector<std::vector<AxisShare>> AxisShares(int sourceLength, int targetLength) {
    std::vector<std::vector<AxisShare>> shares(targetLength);
    const std::int64_t s = sourceLength, n = targetLength;
    for (std::int64_t i = 0; i < n; ++i) {
        const std::int64_t start = i * s, end = (i + 1) * s;
        for (std::int64_t j = start / n; j < sourceLength && j * n < end; ++j) {
            const std::int64_t overlap = std::min(end, (j + 1) * n) - std::max(start, j * n);
            if (overlap > 0)
                shares[i].push_back({int(j), overlap});
        }
    }
    return shares;
}

// The source's colours as small numbers in the order they are first met; only called when there
// are at most MAX_COLORS + 1 of them (the caller knows).
struct IndexedSource {
    std::vector<std::uint8_t> indices;
    std::vector<PixelKey> keys;
};

IndexedSource IndexSource(const RgbaPicture& picture) {
    IndexedSource source;
    std::unordered_map<PixelKey, std::uint8_t> known;
    const std::size_t count = std::size_t(picture.width) * std::size_t(picture.height);
    source.indices.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const PixelKey key = KeyOf(picture.samples.data() + 4 * i);
        const auto [it, added] = known.try_emplace(key, std::uint8_t(source.keys.size()));
        if (added)
            source.keys.push_back(key);
        source.indices[i] = it->second;
    }
    return source;
}

KeyedPicture ResampleKeepingColors(const RgbaPicture& picture, int width, int height) {
    const IndexedSource source = IndexSource(picture);
    const auto columns = AxisShares(picture.width, width);
    const auto rows = AxisShares(picture.height, height);
    KeyedPicture out{width, height, std::vector<PixelKey>(std::size_t(width) * height)};
    std::vector<std::int64_t> cover(source.keys.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::fill(cover.begin(), cover.end(), 0);
            for (const AxisShare& row : rows[y]) {
                const std::uint8_t* line =
                    source.indices.data() + std::size_t(row.source) * picture.width;
                for (const AxisShare& column : columns[x])
                    cover[line[column.source]] += row.weight * column.weight;
            }
            std::size_t best = 0;
            for (std::size_t k = 1; k < cover.size(); ++k) {
                if (cover[k] > cover[best])
                    best = k;
            }
            out.pixels[std::size_t(y) * width + x] = source.keys[best];
        }
    }
    return out;
}

KeyedPicture ResampleAveraging(const RgbaPicture& picture, int width, int height) {
    const auto columns = AxisShares(picture.width, width);
    const auto rows = AxisShares(picture.height, height);
    KeyedPicture out{width, height, std::vector<PixelKey>(std::size_t(width) * height)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            double area = 0, opacity = 0;
            std::array<double, 3> light{};
            for (const AxisShare& row : rows[y]) {
                for (const AxisShare& column : columns[x]) {
                    const std::uint8_t* p = picture.Pixel(column.source, row.source);
                    const double w = double(row.weight * column.weight);
                    const double wa = w * (p[3] / 255.0);
                    area += w;
                    opacity += wa;
                    for (int c = 0; c < 3; ++c)
                        light[c] += wa * SrgbToLinear(p[c]);
                }
            }
            PixelKey key = PIXEL_TRANSPARENT;
            if (opacity * 2 >= area && opacity > 0)
                key = MakeRgb(LinearToSrgb(light[0] / opacity), LinearToSrgb(light[1] / opacity),
                              LinearToSrgb(light[2] / opacity));
            out.pixels[std::size_t(y) * width + x] = key;
        }
    }
    return out;
}

} // namespace

KeyedPicture ResamplePicture(const RgbaPicture& picture, int width, int height, bool keepColors) {
    return keepColors ? ResampleKeepingColors(picture, width, height)
                      : ResampleAveraging(picture, width, height);
}

} // namespace celvo
