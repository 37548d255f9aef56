#pragma once

#include <algorithm>
#include <span>

// The first elements of a list, or all of them if it is shorter.
template <class List>
auto atMost(std::size_t count, const List& list) {
    return std::span(list).first(std::min(count, std::size(list)));
}
