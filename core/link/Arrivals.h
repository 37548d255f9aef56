#pragma once

#include <QHash>
#include <QHostAddress>

#include <chrono>
#include <optional>

namespace DeviceLink {

// How often each address on the network has been connecting of late. A phone connects a few times a minute; whoever
// connects far more often is let in only now and then, and pays for it alone: turning them away costs next to nothing,
// whereas every connection let in costs a handshake. Many addresses flooding at once share one small allowance, so
// that what the handshakes cost does not grow with their number; an address that has proved the key, and one that
// has hardly been connecting, need none of it.
class Arrivals {
public:
    using Clock = std::chrono::steady_clock;

    // At once, and then steadily: far more than a phone ever asks for, far less than a flood.
    static constexpr double burst = 32;
    static constexpr double perSecond = 8;
    // What all the addresses that press hard get between them.
    static constexpr double sharedBurst = 16;
    static constexpr double sharedPerSecond = 8;
    // Up to this pressure an address is let in without the shared allowance: a phone that has only now come to a new
    // address, or tries a few times over.
    static constexpr double quietPressure = 12;

    // Notes an attempt and says whether to let it in.
    bool admit(const QHostAddress& peer, Clock::time_point now);

    // The address has proved the key: it is the phone's.
    void trust(const QHostAddress& peer);

    // How hard the address has been connecting lately; higher for more. Noted attempts count, let in or not.
    double pressure(const QHostAddress& peer, Clock::time_point now) const;

private:
    struct Record {
        double tokens = burst;
        double pressure = 0;
        Clock::time_point seen;
        bool trusted = false;
    };
    struct Allowance {
        double tokens = sharedBurst;
        std::optional<Clock::time_point> seen;
    };

    // An IPv6 network hands out addresses of one prefix as many as one likes.
    static QHostAddress keyOf(const QHostAddress& peer);
    static Record aged(Record record, Clock::time_point now);
    void forgetTheQuiet(Clock::time_point now);

    QHash<QHostAddress, Record> m_records;
    Allowance m_shared;
};

} // namespace DeviceLink
