#include "platform/freedesktop/LoginSession.h"

#include "platform/PlatformLog.h"
#include "platform/WindowSystem.h"

#include <QDBusArgument>
#include <QDBusObjectPath>

using namespace Qt::StringLiterals;

namespace {

constexpr auto logind = "org.freedesktop.login1"_L1;
constexpr auto sessionInterface = "org.freedesktop.login1.Session"_L1;

// Simple lockers obey logind's request and never report the unlock. Input at this many checks in a row is more than a
// password: the person is back at work.
constexpr int workCheckSeconds = 5;
constexpr int checksThatMeanWork = 4;

} // namespace

LoginSession::LoginSession(WindowSystem& windows)
    : m_windows(windows), m_manager{QDBusConnection::systemBus(), logind, u"/org/freedesktop/login1"_s,
                                    u"org.freedesktop.login1.Manager"_s} {
    m_unconfirmedLock.setInterval(std::chrono::seconds(workCheckSeconds));
    connect(&m_unconfirmedLock, &QTimer::timeout, this, &LoginSession::watchForWork);

    m_manager.subscribe(u"PrepareForSleep"_s, this, SLOT(prepareForSleep(bool)));
    delaySleep();

    // "auto" is the user's graphical session for a program that the service manager started outside of it.
    const QString session = qEnvironmentVariable("XDG_SESSION_ID", u"auto"_s);
    m_manager.callThen(u"GetSession"_s, {session}, this, [this](const QDBusMessage& reply) {
        if (const QString path = firstValue(reply).value<QDBusObjectPath>().path(); !path.isEmpty())
            followSession(path);
        else
            qCInfo(platformLog, "No login session; only the screen saver tells of the lock");
    });

    for (const auto name : {"org.freedesktop.ScreenSaver"_L1, "org.gnome.ScreenSaver"_L1, "org.cinnamon.ScreenSaver"_L1,
                            "org.mate.ScreenSaver"_L1, "org.xfce.ScreenSaver"_L1}) {
        BusObject{QDBusConnection::sessionBus(), {}, {}, name}.subscribe(u"ActiveChanged"_s, this,
                                                                         SLOT(screenSaverChanged(bool)));
    }
}

void LoginSession::followSession(const QString& path) {
    const BusObject session{m_manager.bus, logind, path, sessionInterface};
    session.subscribe(u"Lock"_s, this, SLOT(lockRequested()));
    session.subscribe(u"Unlock"_s, this, SLOT(unlockRequested()));
    session.properties().subscribe(u"PropertiesChanged"_s, this, SLOT(sessionChanged(QString, QVariantMap)));
    session.properties().callThen(u"GetAll"_s, {session.interface}, this, [this](const QDBusMessage& reply) {
        sessionChanged(sessionInterface, qdbus_cast<QVariantMap>(firstValue(reply)));
    });
}

void LoginSession::delaySleep() {
    const QVariantList arguments{u"sleep"_s, u"Velmora"_s, u"Noting when the computer went to sleep"_s, u"delay"_s};
    m_manager.callThen(u"Inhibit"_s, arguments, this, [this](const QDBusMessage& reply) {
        m_sleepDelay = firstValue(reply).value<QDBusUnixFileDescriptor>();
    });
}

void LoginSession::prepareForSleep(bool sleeping) {
    if (sleeping) {
        emit willSleep();
        m_sleepDelay = QDBusUnixFileDescriptor();
    } else {
        delaySleep();
        emit didWake();
    }
}

void LoginSession::lockRequested() {
    m_checksWithInput = 0;
    if (!m_lockedHint && !m_screenSaver)
        m_unconfirmedLock.start();
    publish();
}

void LoginSession::unlockRequested() {
    m_unconfirmedLock.stop();
    m_lockedHint = false;
    m_screenSaver = false;
    publish();
}

void LoginSession::sessionChanged(const QString& interface, const QVariantMap& changed) {
    if (interface != sessionInterface)
        return;
    if (const QVariant hint = changed.value(u"LockedHint"_s); hint.isValid()) {
        m_lockedHint = hint.toBool();
        m_unconfirmedLock.stop();
    }
    m_inBackground = !changed.value(u"Active"_s, !m_inBackground).toBool();
    publish();
}

void LoginSession::screenSaverChanged(bool active) {
    m_screenSaver = active;
    m_unconfirmedLock.stop();
    publish();
}

void LoginSession::watchForWork() {
    m_checksWithInput = m_windows.idleSeconds() < workCheckSeconds ? m_checksWithInput + 1 : 0;
    if (m_checksWithInput >= checksThatMeanWork)
        unlockRequested();
}

void LoginSession::publish() {
    setLocked(m_lockedHint || m_screenSaver || m_inBackground || m_unconfirmedLock.isActive());
}
