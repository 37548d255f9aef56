#pragma once

#include <QString>

#include <vector>

// One pattern in the person's days, ready to be shown.
struct Finding {
    // One of the two groups of days that were compared.
    struct Bar {
        QString label;
        // The group's mean, in the unit of what was measured.
        double value = 0;
        QString text;

        bool operator==(const Bar&) const = default;
    };

    // "condition:outcome", such as "workout:sleep", or "window".
    QString id;
    QString headline;
    // The headline again, or empty.
    QString detail;
    // Higher is stronger.
    double score = 0;
    std::vector<Bar> bars;

    bool operator==(const Finding&) const = default;
};
