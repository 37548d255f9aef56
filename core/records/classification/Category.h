#pragma once

#include "core/records/base/RawValue.h"

// The style of work that an application or a site stands for.
enum class Category { deep, comms, meeting, distraction, other };

template <>
inline constexpr auto rawValues<Category> = std::array{"deep", "comms", "meeting", "distraction", "other"};
