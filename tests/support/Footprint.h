#pragma once

// What this process holds at the moment.

#include <QDir>

#include <malloc.h>

inline double heapKilobytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

inline double openDescriptors() { return static_cast<double>(QDir(QStringLiteral("/proc/self/fd")).count()); }

inline double runningThreads() {
    return static_cast<double>(
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// The descriptors that are not a thread's own: each of Qt's threads holds one to be woken by, and its pools start and
// end threads as their work comes and goes, so those come and go with them.
inline double descriptorsBesideThreads() { return openDescriptors() - runningThreads(); }
