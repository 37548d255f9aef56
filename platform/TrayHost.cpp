#include "platform/TrayHost.h"

#include "platform/freedesktop/BusObject.h"
#include "platform/x11/X11Connection.h"

#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace {

constexpr int timeoutMs = 500;

bool hasStatusNotifierHost() {
    const QString name = u"org.kde.StatusNotifierWatcher"_s;
    const BusObject watcher{QDBusConnection::sessionBus(), name, u"/StatusNotifierWatcher"_s, name};
    return firstValue(watcher.properties().call(u"Get"_s, {name, u"IsStatusNotifierHostRegistered"_s}, timeoutMs))
        .toBool();
}

bool hasEmbeddingTray() {
    return QGuiApplication::platformName() == "xcb"_L1 && X11Connection().hasManager("_NET_SYSTEM_TRAY_S");
}

} // namespace

bool TrayHost::isPresent() { return hasStatusNotifierHost() || hasEmbeddingTray(); }
