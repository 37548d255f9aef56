#include "core/link/Arrivals.h"

#include <algorithm>
#include <cmath>

namespace DeviceLink {
namespace {

using Seconds = std::chrono::duration<double>;

// Pressure halves every so often without attempts.
constexpr double halfLifeSeconds = 10;
// Beyond that many addresses, those that have been quiet for a while are forgotten. They start afresh.
constexpr qsizetype mostRemembered = 4096;
constexpr Seconds quietFor{60};
constexpr int ipv6PrefixLength = 64;

} // namespace

QHostAddress Arrivals::keyOf(const QHostAddress& peer) {
    if (peer.protocol() != QAbstractSocket::IPv6Protocol)
        return peer;
    Q_IPV6ADDR bytes = peer.toIPv6Address();
    std::fill(std::begin(bytes.c) + ipv6PrefixLength / 8, std::end(bytes.c), quint8{0});
    return QHostAddress(bytes);
}

Arrivals::Record Arrivals::aged(Record record, Clock::time_point now) {
    const double elapsed = std::max(0.0, Seconds(now - record.seen).count());
    record.tokens = std::min(burst, record.tokens + elapsed * perSecond);
    record.pressure *= std::exp2(-elapsed / halfLifeSeconds);
    record.seen = now;
    return record;
}

bool Arrivals::admit(const QHostAddress& peer, Clock::time_point now) {
    if (m_records.size() >= mostRemembered)
        forgetTheQuiet(now);
    const QHostAddress key = keyOf(peer);
    const auto found = m_records.constFind(key);
    Record record = aged(found == m_records.cend() ? Record{.seen = now} : *found, now);
    record.pressure += 1;
    bool admitted = record.tokens >= 1;
    if (admitted && !record.trusted && record.pressure > quietPressure) {
        const double elapsed = m_shared.seen ? std::max(0.0, Seconds(now - *m_shared.seen).count()) : 0.0;
        m_shared.tokens = std::min(sharedBurst, m_shared.tokens + elapsed * sharedPerSecond);
        m_shared.seen = now;
        admitted = m_shared.tokens >= 1;
        if (admitted)
            m_shared.tokens -= 1;
    }
    if (admitted)
        record.tokens -= 1;
    m_records.insert(key, record);
    return admitted;
}

void Arrivals::trust(const QHostAddress& peer) {
    if (const auto found = m_records.find(keyOf(peer)); found != m_records.end())
        found->trusted = true;
}

double Arrivals::pressure(const QHostAddress& peer, Clock::time_point now) const {
    const auto found = m_records.constFind(keyOf(peer));
    return found == m_records.cend() ? 0 : aged(*found, now).pressure;
}

void Arrivals::forgetTheQuiet(Clock::time_point now) {
    m_records.removeIf(
        [&](const auto& entry) { return !entry.value().trusted && now - entry.value().seen > quietFor; });
}

} // namespace DeviceLink
