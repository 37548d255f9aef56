#pragma once

#include "core/records/base/Text.h"

#include <QDBusMessage>
#include <QObject>

#include <functional>

// What the advertisement and the browser share: each owns one object inside the daemon, which is lost when the daemon
// stops and has to be made again when it comes back. No call waits for the daemon.
class AvahiClient : public QObject {
    Q_OBJECT

public:
    ~AvahiClient() override;

protected:
    using Answer = std::function<void(const QVariantList&)>;

    static constexpr int anyInterface = -1;
    static constexpr int anyProtocol = -1;
    static constexpr uint noFlags = 0;

    // `interface` is the D-Bus interface of the object that this client owns.
    explicit AvahiClient(QString interface);

    // Gives up the owned object, if any, and makes a new one.
    virtual void restart() = 0;
    virtual void callFailed(const QDBusError& error);

    // Frees the owned object. Answers that are still on their way are dropped.
    void release();
    // Asks the daemon for a new object, and owns it.
    void acquire(const QString& method, const QVariantList& arguments, std::function<void()> then);
    bool owns(const QDBusMessage& signal) const { return signal.path() == m_path; }

    void callServer(const QString& method, const QVariantList& arguments, Answer then);
    void callOwned(const QString& method, const QVariantList& arguments, Answer then);
    void listenToServer(const QString& signal, const char* slot);
    // Hears the signal of every such object, since a new one speaks before its path is known; see `owns`.
    void listenToOwned(const QString& signal, const char* slot);

private:
    void call(const QDBusMessage& message, Answer then);

    QString m_interface;
    QString m_path;
    int m_generation = 0;
};
