#pragma once

#include "platform/UserNotifications.h"
#include "platform/freedesktop/BusObject.h"

#include <deque>
#include <utility>

// Banners through "org.freedesktop.Notifications".
class NotificationService final : public UserNotifications {
    Q_OBJECT

public:
    NotificationService();

    void post(const UserNotification& notification) override;

private slots:
    void actionInvoked(uint serial, const QString& action);

private:
    void notify(const UserNotification& notification, bool bodyIsMarkup);

    BusObject m_service;
    std::deque<std::pair<uint, UserNotification>> m_posted; // By the service's serial number, newest first.
};
