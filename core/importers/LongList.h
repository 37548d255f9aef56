#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// For the lists that hold years of another program's records. Growing one, and having the system hand over its memory
// page by page, cost more than reading the records.
namespace LongList {

// Does nothing for less memory than the allocator is sure to map apart from its heap.
void preferHugePages(void* memory, std::size_t size);

// `count` may be generous, and come from a damaged file: room that stays unused is never touched and so costs nothing.
template <class Item>
void reserve(std::vector<Item>& list, std::size_t count) {
    constexpr std::size_t most = 2'000'000;
    list.reserve(std::min(count, most));
    preferHugePages(list.data(), list.capacity() * sizeof(Item));
}

} // namespace LongList
