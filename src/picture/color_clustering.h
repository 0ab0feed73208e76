#pragma once

#include "picture/lab_color.h"

#include <optional>
#include <vector>

namespace celvo {

// Colour reduction by k-means in CIE Lab (Lloyd's iterations on the picture's distinct colours,
// each weighted by its pixel count). Lab makes the nearest centre the one the eye finds
// nearest, and working on distinct colours instead of pixels makes a flat drawing cost next to
// nothing. The seeds are chosen without chance: each next seed is the colour with the largest
// weight x squared distance to the seeds so far (a greedy k-means++), so the same picture always
// gives the same colours, and a small but distinct area of colour gets a centre of its own
// before a big area gets a second one.
//
// A centre may be fixed: the background keeps exactly the colour chosen for it, and the colours
// near it join it.

struct WeightedColor {
    LabColor lab;
    double weight = 0; // > 0
};

struct Clustering {
    std::vector<LabColor> centres; // fixed one first when there is one
    std::vector<int> assignment;   // centre of each colour, an index into centres
};

// Groups `colors` around `clusters` centres (clusters >= 1, and more colours than free centres;
// with fewer colours a caller keeps each colour as it is). With `fixed`, centre 0 stays there and
// counts among the clusters.
Clustering ClusterColors(const std::vector<WeightedColor>& colors, int clusters,
                         const std::optional<LabColor>& fixed);

} // namespace celvo
