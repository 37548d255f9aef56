#pragma once

#include <QHostAddress>
#include <QString>

#include <memory>
#include <vector>

// A service on the local network and where to reach it.
struct ServiceEndpoint {
    QString name;
    QHostAddress address;
    quint16 port = 0;

    bool operator==(const ServiceEndpoint&) const = default;
};

// Keeps a service announced for as long as it lives.
class ServiceAdvertisement {
public:
    virtual ~ServiceAdvertisement() = default;
};

// Watches for services of one type for as long as it lives.
class ServiceBrowser {
public:
    virtual ~ServiceBrowser() = default;

    // Those that are there now, each once however many interfaces it is seen on.
    virtual std::vector<ServiceEndpoint> services() const = 0;
    // Whether the system forbade the search.
    virtual bool refused() const = 0;
};

// DNS service discovery in the local domain. Neither call waits; both need the calling thread's event loop.
class ServiceDiscovery {
public:
    virtual ~ServiceDiscovery() = default;

    virtual std::unique_ptr<ServiceAdvertisement> advertise(const QString& name, const QString& type, quint16 port) = 0;
    virtual std::unique_ptr<ServiceBrowser> browse(const QString& type) = 0;
};
