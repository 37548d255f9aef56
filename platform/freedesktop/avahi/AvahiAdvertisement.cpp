#include "platform/freedesktop/avahi/AvahiAdvertisement.h"

#include <QDBusError>
#include <QDBusMetaType>

namespace {

constexpr int serverRunning = 2;
constexpr int groupCollision = 3;

} // namespace

AvahiAdvertisement::AvahiAdvertisement(QString name, QString type, quint16 port)
    : AvahiClient(u"org.freedesktop.Avahi.EntryGroup"_s), m_name(std::move(name)), m_type(std::move(type)),
      m_port(port) {
    qDBusRegisterMetaType<QByteArrayList>();
    listenToServer(u"StateChanged"_s, SLOT(serverChanged(QDBusMessage)));
    listenToOwned(u"StateChanged"_s, SLOT(groupChanged(QDBusMessage)));
    AvahiAdvertisement::restart();
}

void AvahiAdvertisement::serverChanged(const QDBusMessage& signal) {
    followServer(signal.arguments().value(0).toInt());
}

void AvahiAdvertisement::groupChanged(const QDBusMessage& signal) {
    if (owns(signal) && signal.arguments().value(0).toInt() == groupCollision)
        rename();
}

void AvahiAdvertisement::restart() {
    release();
    callServer(u"GetState"_s, {}, [this](const QVariantList& answer) { followServer(answer.value(0).toInt()); });
}

void AvahiAdvertisement::callFailed(const QDBusError& error) {
    // A name taken on this computer is refused at once; one taken elsewhere is reported later, by the group.
    if (error.name() == u"org.freedesktop.Avahi.CollisionError")
        rename();
    else
        AvahiClient::callFailed(error);
}

// The service points at the host's name, so it can only stand while the daemon has settled on one.
void AvahiAdvertisement::followServer(int state) {
    if (state == serverRunning)
        announce();
    else
        release();
}

void AvahiAdvertisement::announce() {
    acquire(u"EntryGroupNew"_s, {}, [this] {
        const QString defaultDomain;
        const QString thisHost;
        const QVariant noText = QVariant::fromValue(QByteArrayList());
        callOwned(u"AddService"_s,
                  {anyInterface, anyProtocol, noFlags, m_name, m_type, defaultDomain, thisHost,
                   QVariant::fromValue(m_port), noText},
                  [this](const QVariantList&) { callOwned(u"Commit"_s, {}, [](const QVariantList&) {}); });
    });
}

void AvahiAdvertisement::rename() {
    callServer(u"GetAlternativeServiceName"_s, {m_name}, [this](const QVariantList& answer) {
        m_name = answer.value(0).toString();
        announce();
    });
}
