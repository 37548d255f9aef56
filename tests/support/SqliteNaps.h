#pragma once

#include <sqlite3.h>

#include <atomic>

// Counts the naps that SQLite takes, as a connection does while it waits for another's lock, so that a test can tell
// that nothing waited on a busy database however fast the machine is. It stands in for the default file system of the
// connections opened while it lives, and must outlive them.
class SqliteNaps {
public:
    SqliteNaps() : m_inner(sqlite3_vfs_find(nullptr)), m_counting(*m_inner) {
        // The inner file system's own data stays, as its operations read it.
        m_counting.zName = "counting-naps";
        m_counting.xSleep = [](sqlite3_vfs*, int microseconds) {
            ++s_taken;
            return s_inner->xSleep(s_inner, microseconds);
        };
        s_inner = m_inner;
        sqlite3_vfs_register(&m_counting, 1);
    }
    ~SqliteNaps() {
        sqlite3_vfs_unregister(&m_counting);
        sqlite3_vfs_register(m_inner, 1);
    }
    SqliteNaps(const SqliteNaps&) = delete;
    SqliteNaps& operator=(const SqliteNaps&) = delete;

    static int taken() { return s_taken; }

private:
    static inline std::atomic<int> s_taken = 0;
    static inline sqlite3_vfs* s_inner = nullptr;
    sqlite3_vfs* m_inner;
    sqlite3_vfs m_counting;
};
