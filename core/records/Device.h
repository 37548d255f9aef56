#pragma once

#include "core/records/base/Numbers.h"
#include "core/records/base/RawValue.h"

// Another of the person's devices, whose history was imported.
struct Device {
    enum class Kind { iPhone, iPad, mac, watch };

    QString id;
    Kind kind = Kind::iPhone;
    // Whether its time counts.
    bool included = true;
    Seconds lastSeen = 0;

    bool operator==(const Device&) const = default;
};

template <>
inline constexpr auto rawValues<Device::Kind> = std::array{"iPhone", "iPad", "mac", "watch"};
