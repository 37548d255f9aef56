#pragma once

#include "core/records/base/Numbers.h"
#include "core/records/base/RawValue.h"

// One stretch of time in one state on one device.
struct Span {
    enum class Kind { active, idle };

    Seconds start = 0;
    Seconds end = 0;
    Kind kind = Kind::active;
    OptionalText bundleID;
    OptionalText app;
    // Of the window, or of the page in a browser.
    OptionalText title;
    OptionalText url;
    // A host, or a pseudo-domain that begins with "·".
    OptionalText domain;
    // Absent for this computer.
    OptionalText device;

    Seconds duration() const { return end > start ? end - start : 0; }

    bool operator==(const Span& other) const;
};

template <>
inline constexpr auto rawValues<Span::Kind> = std::array{"active", "idle"};
