#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// A moment (Unix time) or a length of time.
using Seconds = double;

constexpr Seconds secondsPerMinute = 60;
constexpr Seconds secondsPerHour = 3600;
// Only for lengths. The next day begins at Calendar::addDays(), which is not always this far away.
constexpr Seconds secondsPerDay = 86400;
constexpr int daysPerWeek = 7;

// Stored and received numbers can be anything. These conversions are defined for all of them: NaN gives 0 and what is
// out of range gives the nearest limit.
template <class Integer = int>
constexpr Integer truncated(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value)
        return 0;
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return static_cast<Integer>(value);
}

// Halves go away from zero.
template <class Integer = int>
Integer rounded(double value) {
    return truncated<Integer>(std::round(value));
}

template <class Integer = int>
Integer floored(double value) {
    return truncated<Integer>(std::floor(value));
}

template <class Integer = int>
Integer ceiled(double value) {
    return truncated<Integer>(std::ceil(value));
}

// Like std::clamp, but NaN gives the lower limit.
constexpr double clamped(double value, double low, double high) { return value > low ? std::min(value, high) : low; }

// An order that std::sort can rely on: NaN comes after every number.
constexpr bool numberLess(double a, double b) { return a < b || (a == a && b != b); }
constexpr bool numberGreater(double a, double b) { return a > b || (a == a && b != b); }
