#include "core/importers/LongList.h"

#include <sys/mman.h>

#include <memory>

void LongList::preferHugePages(void* memory, std::size_t size) {
    constexpr std::size_t mappedApart = std::size_t{32} << 20;
    constexpr std::size_t hugePage = std::size_t{2} << 20;
    if (size > mappedApart && std::align(hugePage, hugePage, memory, size))
        ::madvise(memory, size / hugePage * hugePage, MADV_HUGEPAGE);
}
