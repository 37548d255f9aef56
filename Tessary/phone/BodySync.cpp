#include "Tessary/phone/BodySync.h"

#include "Tessary/phone/SummarySync.h"
#include "core/analytics/Telemetry.h"
#include "core/link/Failure.h"
#include "core/link/LinkLog.h"
#include "core/link/key/CloudDatabase.h"
#include "core/link/key/KeyRecord.h"
#include "core/records/base/Clock.h"
#include "core/records/store/Store.h"

#include <QDateTime>
#include <QSettings>

#include <span>

using namespace std::chrono_literals;
using SyncResult = TelemetryEvent::SyncResult;
using SyncError = TelemetryEvent::SyncError;

namespace {

constexpr auto tickInterval = 30s;
// A folder on a disk answers at once; one on a network mount that has gone away may never answer.
constexpr auto folderPatience = 2s;
constexpr Seconds lookInterval = 900;
// Less than a tick, so that each tick looks.
constexpr Seconds quickLookInterval = 25;
constexpr Seconds quickWindow = 600;

constexpr qsizetype advertisedIDLength = 8;

// A first delivery can hold years, and the sampler cannot write while a transaction is open.
constexpr std::size_t daysPerTransaction = 64;

std::optional<DeviceLink::Key> lookUp(const CloudDatabase& cloud) {
    try {
        return DeviceLink::fetchKey(cloud);
    } catch (const std::runtime_error& error) {
        qCWarning(linkLog, "Velmora link key: %s", error.what());
        return std::nullopt;
    }
}

// Gives the number of days written. It stops at the first failure, so that number tells the phone which days are safe.
std::size_t storeIn(const QString& folder, std::span<const BodyDay> days, const Clock& clock) {
    std::size_t stored = 0;
    try {
        Store store(folder);
        const auto write = [&](const BodyDay& day) { return store.upsertBody(day, clock.now()); };
        while (stored < days.size()) {
            const auto next = days.subspan(stored, std::min(days.size() - stored, daysPerTransaction));
            if (!store.transaction([&] { return std::ranges::all_of(next, write); }))
                break;
            stored += next.size();
        }
    } catch (const StoreError& error) {
        qCWarning(linkLog, "Velmora link: %s", error.what());
    }
    return stored;
}

std::vector<DaySummary> recentIn(const QString& folder, const SummarySync::Options& options, const Clock& clock) {
    try {
        return SummarySync::recent(Store::reading(folder), options, clock.calendar(), clock.now());
    } catch (const StoreError&) {
        return {};
    }
}

} // namespace

BodySync::BodySync(Services services)
    : m_services(std::move(services)), m_quickUntil(m_services.clock.now() + quickWindow) {
    // The key kept here needs no shared folder, which may be on a network mount that does not answer: one that says
    // nothing for a while does not keep the link shut. One that says it cannot be used does, and nothing listens until
    // it has had its say.
    QTimer::singleShot(folderPatience, this, [this] {
        if (!m_folderAnswered)
            openFromCache();
    });
    // Nothing when it is usable, else why not, as far as the folder tells.
    m_lookups.run(
        [cloud = m_services.cloud]() -> std::optional<QString> {
            return cloud->usable() ? std::nullopt : std::optional(cloud->refusal().value_or(QString()));
        },
        [this](const std::optional<QString>& refusal) {
            m_folderAnswered = true;
            if (!refusal)
                return start();
            close();
            if (refusal->isEmpty())
                qCWarning(linkLog, "Velmora: no iCloud entitlement, phone link off");
            else
                qCWarning(linkLog, "Velmora: no iCloud entitlement, phone link off: %s", qUtf8Printable(*refusal));
        });
}

BodySync::~BodySync() {
    if (shared == this)
        shared = nullptr;
}

void BodySync::expectPhone() {
    m_quickUntil = m_services.clock.now() + quickWindow;
    look();
}

void BodySync::tick() {
    openFromCache();
    const Seconds now = m_services.clock.now();
    const bool quick = !m_host && now < m_quickUntil;
    // A clock that was set back must not hold the next look-up until it has caught up.
    if (std::abs(now - m_checked) > (quick ? quickLookInterval : lookInterval))
        look();
}

void BodySync::start() {
    openFromCache();
    m_timer.callOnTimeout(this, &BodySync::tick);
    m_timer.start(tickInterval);
    look();
}

void BodySync::openFromCache() {
    if (m_host)
        return;
    if (const auto key = DeviceLink::cachedKey())
        open(*key);
}

void BodySync::open(const DeviceLink::Key& key) {
    const DeviceLink::Host::Options options{.advertise = &m_services.discovery,
                                            .name = SummarySync::macID(m_services.settings).left(advertisedIDLength)};
    try {
        m_host = new DeviceLink::Host(key, options, std::bind_front(&BodySync::take, this), this);
    } catch (const DeviceLink::NetworkError& error) {
        qCWarning(linkLog, "Velmora link: %s", error.what());
        return;
    }
    connect(m_host, &DeviceLink::Host::failed, this, [this](const QString& error) {
        qCWarning(linkLog, "Velmora link listener: %s", qUtf8Printable(error));
        close();
        m_services.telemetry.track(TelemetryEvent::bodySync(SyncResult::fail, 0, SyncError::network));
    });
}

void BodySync::close() {
    if (DeviceLink::Host* host = std::exchange(m_host, nullptr)) {
        host->stop();
        host->deleteLater();
    }
}

void BodySync::look() {
    m_checked = m_services.clock.now();
    m_lookups.run([cloud = m_services.cloud] { return lookUp(*cloud); },
                  [this](const std::optional<DeviceLink::Key>& key) {
                      if (key)
                          adopt(*key);
                  });
}

void BodySync::adopt(const DeviceLink::Key& key) {
    if (m_host && m_host->key() == key)
        return;
    close();
    open(key);
}

// Written through a connection of its own: a commit can wait for the disk, and the main thread must not.
void BodySync::take(DeviceLink::PhonePacket packet, const DeviceLink::Host::Answer& answer) {
    const std::size_t count = packet.bodies.size();
    m_deliveries.run([this, days = std::move(packet.bodies),
                      folder = m_services.store.directory()] { return storeIn(folder, days, m_services.clock); },
                     [this, count, answer](std::size_t stored) {
                         record(static_cast<int>(count), stored == count);
                         if (stored > 0 && onChange)
                             onChange();
                         reply(static_cast<qint64>(stored), answer);
                     });
}

void BodySync::record(int count, bool allStored) {
    const auto now = utcDateTime(truncated<qint64>(m_services.clock.now()));
    m_services.settings.setValue(u"bodyLastPull"_s, now.toString(Qt::ISODate));
    m_services.settings.setValue(u"bodyLastCount"_s, count);

    if (!allStored)
        m_services.telemetry.track(TelemetryEvent::bodySync(SyncResult::fail, count, SyncError::other));
    else
        m_services.telemetry.track(TelemetryEvent::bodySync(count > 0 ? SyncResult::ok : SyncResult::empty, count));
}

void BodySync::reply(qint64 stored, const DeviceLink::Host::Answer& answer) {
    DeviceLink::MacPacket packet{.mac = SummarySync::macID(m_services.settings),
                                 .stored = stored,
                                 .sharing = SummarySync::on(m_services.settings)};
    if (!packet.sharing) {
        answer(std::move(packet));
        return;
    }
    const SummarySync::Options options{
        .names = SummarySync::names(m_services.settings), .skin = m_services.shownSkin(), .mac = packet.mac};
    m_deliveries.run(
        [this, packet, options, folder = m_services.store.directory()]() mutable {
            packet.days = recentIn(folder, options, m_services.clock);
            return packet;
        },
        answer);
}
