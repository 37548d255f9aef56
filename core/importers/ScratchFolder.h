#pragma once

#include "core/records/base/Text.h"

// A private folder in the temporary directory, for a copy of someone's history, that goes away with this object. One
// that a killed process left behind goes when the next with the same prefix is made.
class ScratchFolder {
public:
    // Throws std::system_error, also if the name is taken: anyone may have put something there.
    ScratchFolder(const QString& prefix, const QString& suffix);
    ~ScratchFolder();
    Q_DISABLE_COPY_MOVE(ScratchFolder)

    const QString& path() const { return m_path; }

private:
    QString m_path;
    // Open and locked for as long as the folder is in use. However the process ends, that ends the lock.
    int m_descriptor = -1;
};
