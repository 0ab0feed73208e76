#include "picture/color_clustering.h"

#include <algorithm>
#include <limits>

namespace celvo {

namespace {

// Enough for a stable palette; the rare picture that still moves after it changes by a hair.
constexpr int MAX_ITERATIONS = 100;
// Centres that all move less than this (a tenth of the smallest difference the eye sees) have
// settled: the last iterations of a photo only trade a few pixels on a border between two
// colours.
constexpr double SETTLED_MOVE2 = 0.1 * 0.1;

int NearestCentre(const LabColor& lab, const std::vector<LabColor>& centres, double& distance) {
    int best = 0;
    distance = std::numeric_limits<double>::infinity();
    for (std::size_t c = 0; c < centres.size(); ++c) {
        const double d = LabDistance2(lab, centres[c]);
        if (d < distance) {
            distance = d;
            best = int(c);
        }
    }
    return best;
}

// The colour farthest from the centres so far, by weight x squared distance; ties to the first.
std::size_t FarthestColor(const std::vector<WeightedColor>& colors,
                          const std::vector<LabColor>& centres) {
    std::size_t best = 0;
    double bestScore = -1;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        double distance = 0;
        NearestCentre(colors[i].lab, centres, distance);
        const double score = colors[i].weight * distance;
        if (score > bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

std::vector<LabColor> Seeds(const std::vector<WeightedColor>& colors, int clusters,
                            const std::optional<LabColor>& fixed) {
    std::vector<LabColor> centres;
    if (fixed) {
        centres.push_back(*fixed);
    } else {
        std::size_t heaviest = 0;
        for (std::size_t i = 1; i < colors.size(); ++i) {
            if (colors[i].weight > colors[heaviest].weight)
                heaviest = i;
        }
        centres.push_back(colors[heaviest].lab);
    }
    while (int(centres.size()) < clusters)
        centres.push_back(colors[FarthestColor(colors, centres)].lab);
    return centres;
}

// Squared distances between every two centres, row by row.
std::vector<double> CentreDistances(const std::vector<LabColor>& centres) {
    const std::size_t k = centres.size();
    std::vector<double> between(k * k, 0.0);
    for (std::size_t i = 0; i < k; ++i) {
        for (std::size_t j = 0; j < k; ++j)
            between[i * k + j] = LabDistance2(centres[i], centres[j]);
    }
    return between;
}

// NearestCentre, starting from the centre a colour had: a centre at least twice as far from the
// best one so far as the colour is cannot be nearer (triangle inequality), so most centres are
// never measured once the clusters take shape. The answer is the same.
int NearestCentreFrom(const LabColor& lab, const std::vector<LabColor>& centres,
                      const std::vector<double>& between, int start) {
    const std::size_t k = centres.size();
    std::size_t best = std::size_t(std::max(start, 0));
    double distance = LabDistance2(lab, centres[best]);
    for (std::size_t j = 0; j < k; ++j) {
        if (j == best || between[best * k + j] >= 4 * distance)
            continue;
        const double d = LabDistance2(lab, centres[j]);
        if (d < distance || (d == distance && j < best)) {
            distance = d;
            best = j;
        }
    }
    return int(best);
}

} // namespace

Clustering ClusterColors(const std::vector<WeightedColor>& colors, int clusters,
                         const std::optional<LabColor>& fixed) {
    Clustering result;
    result.centres = Seeds(colors, clusters, fixed);
    result.assignment.assign(colors.size(), -1);
    const std::size_t firstFree = fixed ? 1 : 0;
    const std::size_t k = result.centres.size();
    for (int iteration = 0; iteration < MAX_ITERATIONS; ++iteration) {
        bool changed = false;
        const std::vector<double> between = CentreDistances(result.centres);
        for (std::size_t i = 0; i < colors.size(); ++i) {
            const int nearest =
                NearestCentreFrom(colors[i].lab, result.centres, between, result.assignment[i]);
            if (nearest != result.assignment[i]) {
                result.assignment[i] = nearest;
                changed = true;
            }
        }
        if (!changed)
            break;
        std::vector<LabColor> sums(k);
        std::vector<double> weights(k, 0.0);
        for (std::size_t i = 0; i < colors.size(); ++i) {
            const int c = result.assignment[i];
            sums[c].l += colors[i].weight * colors[i].lab.l;
            sums[c].a += colors[i].weight * colors[i].lab.a;
            sums[c].b += colors[i].weight * colors[i].lab.b;
            weights[c] += colors[i].weight;
        }
        double largestMove = 0;
        for (std::size_t c = firstFree; c < k; ++c) {
            if (weights[c] > 0) {
                const LabColor moved{sums[c].l / weights[c], sums[c].a / weights[c],
                                     sums[c].b / weights[c]};
                largestMove = std::max(largestMove, LabDistance2(moved, result.centres[c]));
                result.centres[c] = moved;
            } else {
                // A centre nobody chose moves to the colour worst served by the others.
                std::vector<LabColor> others = result.centres;
                others.erase(others.begin() + std::ptrdiff_t(c));
                result.centres[c] = colors[FarthestColor(colors, others)].lab;
                largestMove = std::numeric_limits<double>::infinity();
            }
        }
        if (largestMove < SETTLED_MOVE2)
            break;
    }
    // Every colour goes to the centre nearest to it as the centres finally are.
    const std::vector<double> between = CentreDistances(result.centres);
    for (std::size_t i = 0; i < colors.size(); ++i)
        result.assignment[i] =
            NearestCentreFrom(colors[i].lab, result.centres, between, result.assignment[i]);
    return result;
}

} // namespace celvo
