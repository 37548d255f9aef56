#pragma once

#include <vector>

// The face of a dune from a crest down to the next trough, as indices.
struct LeeSide {
    int crest = 0;
    int trough = 0;

    bool operator==(const LeeSide&) const = default;
};

// The falls that are high and deep enough to lie in shadow.
std::vector<LeeSide> leeSides(const std::vector<double>& levels);
