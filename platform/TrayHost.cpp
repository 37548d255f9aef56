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
    if (QGuiApplication::platformName() != "xcb"_L1)
        return false;
    const X11Connection x;
    const xcb_atom_t selection = x.atom("_NET_SYSTEM_TRAY_S" + QByteArray::number(x.screenNumber()));
    const XcbReply<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(x.get(), xcb_get_selection_owner(x.get(), selection), nullptr));
    return reply && reply->owner != XCB_NONE;
}

} // namespace

bool TrayHost::isPresent() { return hasStatusNotifierHost() || hasEmbeddingTray(); }
