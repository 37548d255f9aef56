#include "platform/freedesktop/NotificationService.h"

#include "core/records/text/L.h"
#include "platform/PlatformLog.h"
#include "platform/applications/BundleIdentifier.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A banner that has left the screen may still be clicked in the desktop's list of them, for days.
constexpr std::size_t mostRemembered = 16;
constexpr auto defaultAction = "default"_L1;

} // namespace

NotificationService::NotificationService()
    : m_service{QDBusConnection::sessionBus(), u"org.freedesktop.Notifications"_s, u"/org/freedesktop/Notifications"_s,
                u"org.freedesktop.Notifications"_s} {
    m_service.subscribe(u"ActionInvoked"_s, this, SLOT(actionInvoked(uint, QString)));
}

void NotificationService::post(const UserNotification& notification) {
    m_service.callThen(u"GetCapabilities"_s, {}, this, [this, notification](const QDBusMessage& reply) {
        if (const QVariant capabilities = firstValue(reply); capabilities.isValid())
            notify(notification, capabilities.toStringList().contains("body-markup"_L1));
        else
            qCInfo(platformLog, "No notification service");
    });
}

void NotificationService::notify(const UserNotification& notification, bool bodyIsMarkup) {
    constexpr uint replacesNone = 0;
    constexpr int usualDuration = -1;
    const QVariantMap hints{{u"desktop-entry"_s, BundleIdentifier::own()}, {u"sound-name"_s, u"message"_s}};
    const QVariantList arguments{u"Velmora"_s,
                                 replacesNone,
                                 BundleIdentifier::own(),
                                 notification.title,
                                 bodyIsMarkup ? notification.body.toHtmlEscaped() : notification.body,
                                 QStringList{defaultAction, L("Open Velmora…")},
                                 hints,
                                 usualDuration};
    m_service.callThen(u"Notify"_s, arguments, this, [this, notification](const QDBusMessage& reply) {
        m_posted.emplace_front(firstValue(reply).toUInt(), notification);
        if (m_posted.size() > mostRemembered)
            m_posted.pop_back();
    });
}

void NotificationService::actionInvoked(uint serial, const QString& action) {
    const auto posted = std::ranges::find(m_posted, serial, [](const auto& entry) { return entry.first; });
    if (posted == m_posted.end() || action != defaultAction)
        return;
    const UserNotification notification = posted->second;
    m_posted.erase(posted);
    emit clicked(notification);
}
