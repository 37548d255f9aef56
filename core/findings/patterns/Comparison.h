#pragma once

#include "core/findings/patterns/Finders.h"

// Two groups of days that differ enough in one outcome to be told.
struct Comparison {
    // The groups' means.
    double yes = 0;
    double no = 0;
    // Grows with the relative difference, and with the size of the smaller group.
    double score = 0;
    std::vector<Finding::Bar> bars;

    // Absent when a group is too small or the means are too close.
    static std::optional<Comparison> of(std::span<const DayFacts> days, const Findings::Condition& condition,
                                        const Findings::Outcome& outcome);
};
