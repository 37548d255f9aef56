#pragma once

#include "core/records/base/Guarded.h"
#include "core/records/base/Text.h"

#include <QHash>

class Applications;

// Names for the applications of imported spans, which come with a bundle identifier only. Usable on any thread.
class AppNames {
public:
    explicit AppNames(Applications& installed) : m_installed(installed) {}

    // For this computer's applications.
    static AppNames& shared();

    // The catalogue's English name, else that of the installed application, else a guess. Each is looked up once.
    OptionalText name(const QString& bundleID);

private:
    Applications& m_installed;
    Guarded<QHash<QString, OptionalText>> m_cache;
};
