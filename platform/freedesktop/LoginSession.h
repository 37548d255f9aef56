#pragma once

#include "platform/SessionEvents.h"
#include "platform/freedesktop/BusObject.h"

#include <QDBusUnixFileDescriptor>
#include <QTimer>

class WindowSystem;

// Sleep from logind; the lock from logind and the screen saver, of which most desktops keep only one informed.
// A session that another user has switched away from counts as locked.
class LoginSession final : public SessionEvents {
    Q_OBJECT

public:
    explicit LoginSession(WindowSystem& windows);

private slots:
    void prepareForSleep(bool sleeping);
    void lockRequested();
    void unlockRequested();
    void sessionChanged(const QString& interface, const QVariantMap& changed);
    void screenSaverChanged(bool active);

private:
    void followSession(const QString& path);
    void delaySleep();
    void watchForWork();
    void publish();

    WindowSystem& m_windows;
    BusObject m_manager;
    QDBusUnixFileDescriptor m_sleepDelay;
    bool m_lockedHint = false;
    bool m_screenSaver = false;
    bool m_inBackground = false;
    QTimer m_unconfirmedLock;
    int m_checksWithInput = 0;
};
