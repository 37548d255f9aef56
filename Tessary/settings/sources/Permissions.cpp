#include "Tessary/settings/sources/Permissions.h"

#include "core/analytics/TessaryInfo.h"
#include "core/importers/usage/Biome.h"
#include "core/link/key/BodyCloud.h"
#include "core/records/base/Clock.h"
#include "core/records/store/Store.h"
#include "core/records/text/L.h"
#include "platform/WindowSystem.h"

#include <QFile>

#include <filesystem>

namespace {

constexpr int recentDays = 3;

QHash<QString, BodyDay> recentHealth(const Store& store, const Clock& clock) {
    return store.bodyDays(BodyCloud::lastDays(recentDays, clock.now(), clock.calendar()));
}

} // namespace

Permissions::Streams Permissions::streams() {
    std::error_code error;
    const std::filesystem::directory_iterator listing(QFile::encodeName(streamsFolder()).toStdString(), error);
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
        return Streams::absent;
    return error ? Streams::refused : Streams::readable;
}

QString Permissions::streamsFolder() { return Biome::root() + u"/App.InFocus/local"_s; }

bool Permissions::needsSetup(WindowSystem& windows) { return !windows.isTrusted() || streams() == Streams::refused; }

bool Permissions::health(const Store& store, const Clock& clock) { return !recentHealth(store, clock).isEmpty(); }

bool Permissions::activity(const Store& store, const Clock& clock) {
    return std::ranges::any_of(recentHealth(store, clock), [](const BodyDay& day) { return day.activity.has_value(); });
}

QUrl Permissions::iPhoneApp(const QUrl& site, const QString& language) {
    return TessaryInfo::page(site, language.startsWith(u"zh") ? u"zh-hans/iphone"_s : u"iphone"_s);
}

QString Permissions::openAccessibility(WindowSystem& windows) {
    switch (windows.requestTrust()) {
    case WindowSystem::Setup::done: break;
    case WindowSystem::Setup::needsNewLogin: return L("Almost there. Log out and back in, and recording starts.");
    case WindowSystem::Setup::extensionsOff:
        return L("Velmora needs a small GNOME extension, but all extensions are switched off. Switch them on in the "
                 "Extensions app, then try again.");
    case WindowSystem::Setup::unsupported:
        return L("This desktop doesn't tell other apps which window is in front. GNOME, KDE Plasma, Sway and X11 "
                 "desktops do.");
    }
    return {};
}
