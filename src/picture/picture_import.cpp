#include "picture/picture_import.h"

#include "picture/color_clustering.h"
#include "picture/lab_color.h"
#include "picture/picture_resample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace celvo {

namespace {

constexpr COLORREF PAPER_WHITE = MakeRgb(255, 255, 255);

// One distinct colour of the scaled picture.
struct ColorUse {
    PixelKey key = 0;
    std::size_t count = 0;
    std::size_t first = 0; // index of its first pixel
};

std::vector<ColorUse> CountColors(const KeyedPicture& picture,
                                  std::unordered_map<PixelKey, std::size_t>& indexOf) {
    std::vector<ColorUse> uses;
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const PixelKey key = picture.pixels[i];
        const auto [it, added] = indexOf.try_emplace(key, uses.size());
        if (added)
            uses.push_back({key, 0, i});
        ++uses[it->second].count;
    }
    return uses;
}

// A palette entry of the result and the pixels it gathers.
struct Group {
    COLORREF color = 0;
    std::size_t count = 0;
    std::size_t first = 0;
};

} // namespace

PictureFacts InspectPicture(const RgbaPicture& picture) {
    PictureFacts facts;
    facts.width = picture.width;
    facts.height = picture.height;
    std::unordered_set<PixelKey> distinct;
    const std::size_t count = std::size_t(picture.width) * std::size_t(picture.height);
    for (std::size_t i = 0; i < count; ++i) {
        const PixelKey key = KeyOf(picture.samples.data() + 4 * i);
        if (key == PIXEL_TRANSPARENT)
            facts.transparentBackground = true;
        if (distinct.size() <= std::size_t(MAX_COLORS))
            distinct.insert(key);
        else if (facts.transparentBackground)
            break; // nothing more to learn
    }
    facts.colorCount = int(std::min<std::size_t>(distinct.size(), MAX_COLORS + 1));

    // A photo rarely repeats an exact colour along its border, so there the border's pixels are
    // counted by shade (16 steps a channel) and the commonest shade gives its average colour.
    const bool exact = facts.FewColors();
    const auto shadeOf = [exact](PixelKey key) { return exact ? key : key & 0xF0F0F0u; };
    struct Shade {
        std::size_t count = 0;
        std::array<double, 3> light{};
    };
    std::unordered_map<PixelKey, Shade> border;
    std::size_t best = 0;
    PixelKey bestShade = PAPER_WHITE;
    const auto visit = [&](int x, int y) {
        const std::uint8_t* p = picture.Pixel(x, y);
        const PixelKey key = KeyOf(p);
        if (key == PIXEL_TRANSPARENT)
            return;
        Shade& shade = border[shadeOf(key)];
        for (int c = 0; c < 3; ++c)
            shade.light[c] += SrgbToLinear(p[c]);
        // A tie goes to the shade that reached the count first.
        if (++shade.count > best) {
            best = shade.count;
            bestShade = shadeOf(key);
        }
    };
    for (int y = 0; y < picture.height; ++y) {
        const bool edgeRow = y == 0 || y == picture.height - 1;
        for (int x = 0; x < picture.width; ++x) {
            if (edgeRow || x == 0 || x == picture.width - 1)
                visit(x, y);
            else
                x = picture.width - 2; // jump to the right edge
        }
    }
    if (exact || best == 0) {
        facts.borderColor = bestShade;
    } else {
        const Shade& shade = border[bestShade];
        const double n = double(shade.count);
        facts.borderColor =
            MakeRgb(LinearToSrgb(shade.light[0] / n), LinearToSrgb(shade.light[1] / n),
                    LinearToSrgb(shade.light[2] / n));
    }
    return facts;
}

PictureSize FitInside(int width, int height, int boxWidth, int boxHeight) {
    const double scale = std::min(double(boxWidth) / width, double(boxHeight) / height);
    const auto side = [&](int length, int box) {
        return std::clamp(int(std::lround(length * scale)), 1, box);
    };
    return {side(width, boxWidth), side(height, boxHeight)};
}

PictureImportChoice DefaultImportChoice(const PictureFacts& facts) {
    PictureImportChoice choice;
    const bool fits = facts.width <= PICTURE_MAX_SIDE && facts.height <= PICTURE_MAX_SIDE;
    choice.size = fits ? PictureSize{facts.width, facts.height}
                       : FitInside(facts.width, facts.height, PICTURE_MAX_SIDE, PICTURE_MAX_SIDE);
    choice.colors = std::clamp(facts.colorCount, PICTURE_MIN_COLORS, MAX_COLORS);
    return choice;
}

BmpPicture ReducePicture(const RgbaPicture& picture, const PictureFacts& facts,
                         const PictureImportChoice& choice) {
    const KeyedPicture scaled =
        ResamplePicture(picture, choice.size.width, choice.size.height, facts.FewColors());
    std::unordered_map<PixelKey, std::size_t> indexOf;
    const std::vector<ColorUse> uses = CountColors(scaled, indexOf);

    const PixelKey backgroundKey =
        facts.transparentBackground ? PIXEL_TRANSPARENT : facts.borderColor;
    const int freeEntries = std::clamp(choice.colors, PICTURE_MIN_COLORS, MAX_COLORS) - 1;

    // Which group every distinct colour joins: 0 is the background, 1.. the other entries.
    std::vector<std::size_t> groupOf(uses.size(), 0);
    std::vector<Group> groups(1);
    groups[0].color = facts.transparentBackground ? PAPER_WHITE : facts.borderColor;

    std::vector<std::size_t> others; // indices into uses of the colours that may need clustering
    for (std::size_t i = 0; i < uses.size(); ++i) {
        if (uses[i].key != backgroundKey && uses[i].key != PIXEL_TRANSPARENT)
            others.push_back(i);
    }
    if (others.size() <= std::size_t(freeEntries)) {
        for (const std::size_t i : others) {
            groupOf[i] = groups.size();
            groups.push_back({uses[i].key, 0, 0});
        }
    } else {
        // Every opaque colour takes part, the background's own too when it is a colour: the
        // colours near it become background with it.
        std::vector<std::size_t> members = others;
        const auto background = indexOf.find(backgroundKey);
        if (backgroundKey != PIXEL_TRANSPARENT && background != indexOf.end())
            members.push_back(background->second);
        std::vector<WeightedColor> colors;
        colors.reserve(members.size());
        for (const std::size_t i : members)
            colors.push_back({ColorToLab(uses[i].key), double(uses[i].count)});
        std::optional<LabColor> fixed;
        if (!facts.transparentBackground)
            fixed = ColorToLab(facts.borderColor);
        const Clustering clustering = ClusterColors(colors, freeEntries + (fixed ? 1 : 0), fixed);
        const std::size_t firstFree = fixed ? 1 : 0;
        for (std::size_t c = firstFree; c < clustering.centres.size(); ++c)
            groups.push_back({LabToColor(clustering.centres[c]), 0, 0});
        for (std::size_t m = 0; m < members.size(); ++m) {
            const std::size_t centre = std::size_t(clustering.assignment[m]);
            groupOf[members[m]] = centre < firstFree ? 0 : centre - firstFree + 1;
        }
    }

    for (std::size_t i = 0; i < uses.size(); ++i) {
        Group& group = groups[groupOf[i]];
        if (group.count == 0 || uses[i].first < group.first)
            group.first = uses[i].first;
        group.count += uses[i].count;
    }
    // Most used first, so Alt+1 picks the picture's main colour; empty groups drop out.
    std::vector<std::size_t> order;
    for (std::size_t g = 1; g < groups.size(); ++g) {
        if (groups[g].count > 0)
            order.push_back(g);
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
        if (groups[x].count != groups[y].count)
            return groups[x].count > groups[y].count;
        return groups[x].first < groups[y].first;
    });
    std::vector<std::uint8_t> colorOfGroup(groups.size(), 0);
    BmpPicture result;
    result.nCols = std::uint8_t(scaled.width);
    result.nRows = std::uint8_t(scaled.height);
    result.colors.fill(groups[0].color);
    for (std::size_t n = 0; n < order.size(); ++n) {
        colorOfGroup[order[n]] = std::uint8_t(n + 1);
        result.colors[n + 1] = groups[order[n]].color;
    }
    result.nColors = std::uint8_t(order.size() + 1);
    result.cells = CellGrid<std::uint8_t>(result.nRows, result.nCols, CELL_EMPTY);
    for (int y = 0; y < scaled.height; ++y) {
        for (int x = 0; x < scaled.width; ++x)
            result.cells[y][x] = colorOfGroup[groupOf[indexOf.at(scaled.At(x, y))]];
    }
    return result;
}

} // namespace celvo
