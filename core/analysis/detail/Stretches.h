#pragma once

#include "core/analysis/detail/Detail.h"

// The spells of continuous use among spans that are in start order.
std::vector<Detail::Stretch> findStretches(const std::vector<Span>& spans);
