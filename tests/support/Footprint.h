#pragma once

// What this process holds at the moment.

#include <QDir>

#include <malloc.h>

inline double heapKilobytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

inline double openDescriptors() { return static_cast<double>(QDir(QStringLiteral("/proc/self/fd")).count()); }
