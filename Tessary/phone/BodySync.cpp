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
constexpr Seconds lookInterval = 900;
// Less than a tick, so that each tick looks.
constexpr Seconds quickLookInterval = 25;
constexpr Seconds quickWindow = 600;

constexpr qsizetype advertisedIDLength = 8;

// A first delivery can hold years. Between two slices the main thread draws and samples.
constexpr std::size_t daysPerSlice = 64;

std::optional<DeviceLink::Key> lookUp(const CloudDatabase& cloud) {
    try {
        return DeviceLink::fetchKey(cloud);
    } catch (const std::runtime_error& error) {
        qCWarning(linkLog, "Velmora link key: %s", error.what());
        return std::nullopt;
    }
}

std::vector<DaySummary> recentIn(const QString& folder, const SummarySync::Options& options, const Clock& clock) {
    try {
        return SummarySync::recent(Store::reading(folder), options, clock.calendar(), clock.now());
    } catch (const StoreError&) {
        return {};
    }
}

} // namespace

struct BodySync::Delivery {
    std::vector<BodyDay> days;
    DeviceLink::Host::Answer answer;
    std::size_t stored = 0;
};

BodySync::BodySync(Services services)
    : m_services(std::move(services)), m_quickUntil(m_services.clock.now() + quickWindow) {
    if (!m_services.cloud.usable()) {
        qCWarning(linkLog, "Velmora: no iCloud entitlement, phone link off");
        return;
    }
    openFromCache();
    m_timer.callOnTimeout(this, &BodySync::tick);
    m_timer.start(tickInterval);
    look();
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

void BodySync::openFromCache() {
    if (m_host)
        return;
    if (const auto key = DeviceLink::cachedKey())
        open(*key);
}

void BodySync::open(const DeviceLink::Key& key) {
    const DeviceLink::Host::Options options{.advertise = &m_services.discovery,
                                            .name = SummarySync::macID(m_services.settings).left(advertisedIDLength)};
    const auto reply = [this](DeviceLink::PhonePacket packet, DeviceLink::Host::Answer answer) {
        take(std::make_shared<Delivery>(Delivery{.days = std::move(packet.bodies), .answer = std::move(answer)}));
    };
    try {
        m_host = new DeviceLink::Host(key, options, reply, this);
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
    m_lookups.run([this] { return lookUp(m_services.cloud); },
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

// Stops at the first slice that cannot be written, so that a count is enough to tell the phone which days are safe.
void BodySync::take(const std::shared_ptr<Delivery>& delivery) {
    const auto rest = std::span(delivery->days).subspan(delivery->stored);
    const auto slice = rest.first(std::min(rest.size(), daysPerSlice));
    const auto write = [this](const BodyDay& day) { return m_services.store.upsertBody(day, m_services.clock.now()); };
    if (!slice.empty() && m_services.store.transaction([&] { return std::ranges::all_of(slice, write); })) {
        delivery->stored += slice.size();
        QTimer::singleShot(0ms, this, [this, delivery] { take(delivery); });
        return;
    }
    record(*delivery);
    if (delivery->stored > 0 && onChange)
        onChange();
    answer(*delivery);
}

void BodySync::record(const Delivery& delivery) {
    const int count = static_cast<int>(delivery.days.size());
    const auto now = QDateTime::fromSecsSinceEpoch(truncated<qint64>(m_services.clock.now()), Qt::UTC);
    m_services.settings.setValue(u"bodyLastPull"_s, now.toString(Qt::ISODate));
    m_services.settings.setValue(u"bodyLastCount"_s, count);

    if (delivery.stored < delivery.days.size())
        m_services.telemetry.track(TelemetryEvent::bodySync(SyncResult::fail, count, SyncError::other));
    else
        m_services.telemetry.track(TelemetryEvent::bodySync(count > 0 ? SyncResult::ok : SyncResult::empty, count));
}

void BodySync::answer(const Delivery& delivery) {
    DeviceLink::MacPacket reply{.mac = SummarySync::macID(m_services.settings),
                                .stored = static_cast<qint64>(delivery.stored),
                                .sharing = SummarySync::on(m_services.settings)};
    if (!reply.sharing) {
        delivery.answer(std::move(reply));
        return;
    }
    const SummarySync::Options options{
        .names = SummarySync::names(m_services.settings), .skin = m_services.shownSkin(), .mac = reply.mac};
    m_summaries.run(
        [this, reply, options, folder = m_services.store.directory()]() mutable {
            reply.days = recentIn(folder, options, m_services.clock);
            return reply;
        },
        delivery.answer);
}
