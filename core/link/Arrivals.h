#pragma once

#include <QHash>
#include <QHostAddress>

#include <chrono>

namespace DeviceLink {

// How often each address on the network has been connecting of late. A phone connects a few times a minute; whoever
// connects far more often is let in only now and then, and pays for it alone: turning them away costs next to nothing,
// whereas every connection let in costs a handshake.
class Arrivals {
public:
    using Clock = std::chrono::steady_clock;

    // At once, and then steadily: far more than a phone ever asks for, far less than a flood.
    static constexpr double burst = 32;
    static constexpr double perSecond = 8;

    // Notes an attempt and says whether to let it in.
    bool admit(const QHostAddress& peer, Clock::time_point now);

    // How hard the address has been connecting lately; higher for more. Noted attempts count, let in or not.
    double pressure(const QHostAddress& peer, Clock::time_point now) const;

private:
    struct Record {
        double tokens = burst;
        double pressure = 0;
        Clock::time_point seen;
    };

    // An IPv6 network hands out addresses of one prefix as many as one likes.
    static QHostAddress keyOf(const QHostAddress& peer);
    static Record aged(Record record, Clock::time_point now);
    void forgetTheQuiet(Clock::time_point now);

    QHash<QHostAddress, Record> m_records;
};

} // namespace DeviceLink
