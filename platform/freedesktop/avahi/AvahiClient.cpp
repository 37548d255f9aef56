#include "platform/freedesktop/avahi/AvahiClient.h"

#include "core/link/LinkLog.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>

namespace {

const QString daemonName = u"org.freedesktop.Avahi"_s;
const QString serverPath = u"/"_s;
const QString serverInterface = u"org.freedesktop.Avahi.Server"_s;

QDBusMessage methodCall(const QString& path, const QString& interface, const QString& method,
                        const QVariantList& arguments = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(daemonName, path, interface, method);
    message.setArguments(arguments);
    return message;
}

void freeObject(const QString& path, const QString& interface) {
    QDBusMessage message = methodCall(path, interface, u"Free"_s);
    message.setAutoStartService(false);
    QDBusConnection::systemBus().send(message);
}

} // namespace

AvahiClient::AvahiClient(QString interface) : m_interface(std::move(interface)) {
    const auto* daemon = new QDBusServiceWatcher(daemonName, QDBusConnection::systemBus(),
                                                 QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(daemon, &QDBusServiceWatcher::serviceRegistered, this, &AvahiClient::restart);
    connect(daemon, &QDBusServiceWatcher::serviceUnregistered, this, [this] { m_path.clear(); });
}

AvahiClient::~AvahiClient() { release(); }

void AvahiClient::callFailed(const QDBusError& error) {
    // A computer without the daemon would say the same for every new listener and every search.
    static bool said = false;
    if (!std::exchange(said, true))
        qCWarning(linkLog, "Velmora link: no service discovery: %s", qUtf8Printable(error.message()));
}

void AvahiClient::release() {
    ++m_generation;
    if (!m_path.isEmpty())
        freeObject(std::exchange(m_path, {}), m_interface);
}

void AvahiClient::acquire(const QString& method, const QVariantList& arguments, std::function<void()> then) {
    release();
    callServer(method, arguments, [this, then = std::move(then)](const QVariantList& answer) {
        m_path = answer.value(0).value<QDBusObjectPath>().path();
        then();
    });
}

void AvahiClient::callServer(const QString& method, const QVariantList& arguments, Answer then) {
    call(methodCall(serverPath, serverInterface, method, arguments), std::move(then));
}

void AvahiClient::callOwned(const QString& method, const QVariantList& arguments, Answer then) {
    call(methodCall(m_path, m_interface, method, arguments), std::move(then));
}

void AvahiClient::listenToServer(const QString& signal, const char* slot) {
    QDBusConnection::systemBus().connect(daemonName, serverPath, serverInterface, signal, this, slot);
}

void AvahiClient::listenToOwned(const QString& signal, const char* slot) {
    QDBusConnection::systemBus().connect(daemonName, {}, m_interface, signal, this, slot);
}

void AvahiClient::call(const QDBusMessage& message, Answer then) {
    auto* pending = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(message), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this, pending, generation = m_generation, then = std::move(then)] {
                pending->deleteLater();
                if (generation != m_generation)
                    return;
                if (pending->isError())
                    callFailed(pending->error());
                else
                    then(pending->reply().arguments());
            });
}
