// The colour reduction of a picture import: time, and how far the cells' colours lie from the
// picture's (mean CIE76 difference per pixel, "dE"). Median cut in Lab, the other well-known
// method, runs beside it on the same colours to show what k-means buys.

#include "picture/color_clustering.h"
#include "picture/lab_color.h"
#include "picture/picture_import.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <unordered_map>

using namespace celvo;

namespace {

// A photo-like picture: smooth light and colour across it, a few soft blobs, some sensor noise.
RgbaPicture Photo(int width, int height) {
    RgbaPicture picture{width, height, {}};
    std::mt19937 rng(7);
    std::normal_distribution<double> noise(0.0, 6.0);
    struct Blob {
        double x, y, radius, r, g, b;
    };
    const Blob blobs[] = {{0.3, 0.4, 0.18, 220, 60, 40},
                          {0.7, 0.3, 0.12, 40, 90, 200},
                          {0.55, 0.75, 0.2, 240, 210, 60},
                          {0.15, 0.8, 0.1, 30, 150, 70}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double u = double(x) / width, v = double(y) / height;
            double c[3] = {120 + 100 * u, 160 - 60 * v, 200 - 120 * u * v};
            for (const Blob& blob : blobs) {
                const double d = std::hypot(u - blob.x, v - blob.y) / blob.radius;
                const double w = std::exp(-d * d * 2);
                c[0] = c[0] * (1 - w) + blob.r * w;
                c[1] = c[1] * (1 - w) + blob.g * w;
                c[2] = c[2] * (1 - w) + blob.b * w;
            }
            for (double& s : c)
                picture.samples.push_back(std::uint8_t(std::clamp(s + noise(rng), 0.0, 255.0)));
            picture.samples.push_back(255);
        }
    }
    return picture;
}

const RgbaPicture& SmallPhoto() {
    static const RgbaPicture photo = Photo(255, 255);
    return photo;
}

double MeanDifference(const RgbaPicture& picture, const BmpPicture& cells) {
    double sum = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* p = picture.Pixel(x, y);
            const LabColor lab = ColorToLab(MakeRgb(p[0], p[1], p[2]));
            sum += std::sqrt(LabDistance2(lab, ColorToLab(cells.colors[cells.cells[y][x]])));
        }
    }
    return sum / (double(picture.width) * picture.height);
}

void KMeansInLab(benchmark::State& state) {
    const RgbaPicture& photo = SmallPhoto();
    const PictureFacts facts = InspectPicture(photo);
    const PictureImportChoice choice{{photo.width, photo.height}, int(state.range(0))};
    BmpPicture cells;
    for (auto _ : state) {
        cells = ReducePicture(photo, facts, choice);
        benchmark::DoNotOptimize(cells.cells.Data().data());
    }
    state.counters["dE"] = MeanDifference(photo, cells);
}
BENCHMARK(KMeansInLab)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);

// A large photo: most of the time goes to scaling it down.
void KMeansInLabFromALargePhoto(benchmark::State& state) {
    static const RgbaPicture photo = Photo(2000, 1500);
    const PictureFacts facts = InspectPicture(photo);
    const PictureImportChoice choice = DefaultImportChoice(facts);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReducePicture(photo, facts, choice).cells.Data().data());
}
BENCHMARK(KMeansInLabFromALargePhoto)->Unit(benchmark::kMillisecond);

// Median cut on the same weighted Lab colours: split the box with the largest weighted spread
// along its longest axis at the weighted median; each box's mean is its colour.
void MedianCutInLab(benchmark::State& state) {
    const RgbaPicture& photo = SmallPhoto();
    const int colors = int(state.range(0));
    std::unordered_map<COLORREF, std::size_t> counts;
    for (int y = 0; y < photo.height; ++y) {
        for (int x = 0; x < photo.width; ++x) {
            const std::uint8_t* p = photo.Pixel(x, y);
            ++counts[MakeRgb(p[0], p[1], p[2])];
        }
    }
    std::vector<COLORREF> keys;
    std::vector<WeightedColor> points;
    for (const auto& [key, count] : counts) {
        keys.push_back(key);
        points.push_back({ColorToLab(key), double(count)});
    }
    const auto axis = [](const LabColor& c, int a) { return a == 0 ? c.l : a == 1 ? c.a : c.b; };
    std::vector<LabColor> centres;
    for (auto _ : state) {
        std::vector<std::vector<std::size_t>> boxes(1);
        boxes[0].resize(points.size());
        std::iota(boxes[0].begin(), boxes[0].end(), 0);
        while (int(boxes.size()) < colors) {
            std::size_t widest = 0;
            int widestAxis = 0;
            double widestSpread = -1;
            for (std::size_t b = 0; b < boxes.size(); ++b) {
                if (boxes[b].size() < 2)
                    continue;
                for (int a = 0; a < 3; ++a) {
                    double lo = 1e9, hi = -1e9, weight = 0;
                    for (const std::size_t i : boxes[b]) {
                        lo = std::min(lo, axis(points[i].lab, a));
                        hi = std::max(hi, axis(points[i].lab, a));
                        weight += points[i].weight;
                    }
                    if ((hi - lo) * weight > widestSpread) {
                        widestSpread = (hi - lo) * weight;
                        widest = b;
                        widestAxis = a;
                    }
                }
            }
            std::vector<std::size_t>& box = boxes[widest];
            std::sort(box.begin(), box.end(), [&](std::size_t i, std::size_t j) {
                return axis(points[i].lab, widestAxis) < axis(points[j].lab, widestAxis);
            });
            double total = 0;
            for (const std::size_t i : box)
                total += points[i].weight;
            double half = 0;
            std::size_t cut = 0;
            while (cut + 1 < box.size() && half + points[box[cut]].weight < total / 2)
                half += points[box[cut++]].weight;
            cut = std::max<std::size_t>(cut, 1);
            boxes.emplace_back(box.begin() + std::ptrdiff_t(cut), box.end());
            box.resize(cut);
        }
        centres.clear();
        for (const auto& box : boxes) {
            LabColor sum;
            double weight = 0;
            for (const std::size_t i : box) {
                sum.l += points[i].weight * points[i].lab.l;
                sum.a += points[i].weight * points[i].lab.a;
                sum.b += points[i].weight * points[i].lab.b;
                weight += points[i].weight;
            }
            centres.push_back({sum.l / weight, sum.a / weight, sum.b / weight});
        }
        benchmark::DoNotOptimize(centres.data());
    }
    double sum = 0, weight = 0;
    for (const WeightedColor& p : points) {
        double best = 1e18;
        for (const LabColor& c : centres)
            best = std::min(best, LabDistance2(p.lab, LabColor(ColorToLab(LabToColor(c)))));
        sum += p.weight * std::sqrt(best);
        weight += p.weight;
    }
    state.counters["dE"] = sum / weight;
}
BENCHMARK(MedianCutInLab)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);

} // namespace
