#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

struct UserNotification {
    QString identifier;
    QString title;
    QString body;              // Plain text.
    QVariantMap userInfo = {}; // Not shown; comes back with a click.

    bool operator==(const UserNotification&) const = default;
};

// The desktop's notification banners.
class UserNotifications : public QObject {
    Q_OBJECT

public:
    // Returns at once. On a desktop without a notification service nothing is shown.
    virtual void post(const UserNotification& notification) = 0;

signals:
    void clicked(const UserNotification& notification);
};
