#pragma once

#include "core/records/base/Text.h"

#include <array>

// The texts under which an enumeration is stored and sent, one per case in the order of the cases:
//
//     template <>
//     inline constexpr auto rawValues<Sensitive::Kind> = std::array{"adult", "dating", "gambling"};
template <class Enum>
inline constexpr auto rawValues = nullptr;

template <class Enum>
constexpr auto allCases() {
    std::array<Enum, rawValues<Enum>.size()> cases{};
    for (std::size_t index = 0; index < cases.size(); ++index)
        cases[index] = static_cast<Enum>(index);
    return cases;
}

template <class Enum>
QString rawValue(Enum value) {
    return QString::fromLatin1(rawValues<Enum>[static_cast<std::size_t>(value)]);
}

// Exact match only: letter case matters.
template <class Enum>
std::optional<Enum> fromRawValue(QStringView text) {
    for (const Enum value : allCases<Enum>()) {
        if (text == QLatin1StringView(rawValues<Enum>[static_cast<std::size_t>(value)]))
            return value;
    }
    return std::nullopt;
}
