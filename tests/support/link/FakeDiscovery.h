#pragma once

#include "core/link/network/ServiceDiscovery.h"

// A local network in memory: whatever is advertised on it is found on it, at the loopback address.
class FakeDiscovery final : public ServiceDiscovery {
public:
    std::vector<ServiceEndpoint> present;
    bool refusing = false;
    int browsers = 0;
    // How often a browser was asked what it has found.
    int looks = 0;

    std::unique_ptr<ServiceAdvertisement> advertise(const QString& name, const QString&, quint16 port) override {
        return std::make_unique<Advertisement>(*this, ServiceEndpoint{name, QHostAddress::LocalHost, port});
    }
    std::unique_ptr<ServiceBrowser> browse(const QString&) override { return std::make_unique<Browser>(*this); }

private:
    struct Advertisement : ServiceAdvertisement {
        Advertisement(FakeDiscovery& network, const ServiceEndpoint& service) : network(network), service(service) {
            network.present.push_back(service);
        }
        ~Advertisement() override { std::erase(network.present, service); }

        FakeDiscovery& network;
        ServiceEndpoint service;
    };

    struct Browser : ServiceBrowser {
        explicit Browser(FakeDiscovery& network) : network(network) { ++network.browsers; }
        ~Browser() override { --network.browsers; }
        std::vector<ServiceEndpoint> services() const override {
            ++network.looks;
            return network.present;
        }
        bool refused() const override { return network.refusing; }

        FakeDiscovery& network;
    };
};
