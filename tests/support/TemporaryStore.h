#pragma once

#include "core/records/store/Store.h"

#include <QTemporaryDir>

// A real store in a folder of its own, gone at the end of the scope. (The folder is a base so that it is made first.)
class TemporaryStore : private QTemporaryDir, public Store {
public:
    TemporaryStore() : Store(QTemporaryDir::path()) {}
};
