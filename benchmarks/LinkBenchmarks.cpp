// A year of health days is to be stored and answered within 300 ms, holding the main thread for at most 50 ms at once.

#include "Tessary/phone/BodySync.h"
#include "benchmarks/support/StoredYears.h"
#include "core/analytics/Telemetry.h"
#include "core/link/Await.h"
#include "core/link/PhoneRole.h"
#include "core/link/key/BodyCloud.h"
#include "core/link/key/CloudFolder.h"
#include "core/link/key/KeyRecord.h"
#include "tests/support/link/FakeDiscovery.h"

#include <QElapsedTimer>
#include <QSettings>

namespace {

constexpr double nanosecondsPerMillisecond = 1e6;

// The longest time for which the event loop did not come round.
class LongestHold {
public:
    LongestHold() {
        m_pulse.setTimerType(Qt::PreciseTimer);
        m_pulse.callOnTimeout([this] {
            m_longest = std::max(m_longest, m_sincePulse.nsecsElapsed());
            m_sincePulse.start();
        });
        m_pulse.start(1);
        m_sincePulse.start();
    }

    double milliseconds() const { return static_cast<double>(m_longest) / nanosecondsPerMillisecond; }

private:
    QTimer m_pulse;
    QElapsedTimer m_sincePulse;
    qint64 m_longest = 0;
};

void deliveryOfYear(benchmark::State& state) {
    const StoredYears::Copy copy(static_cast<int>(state.range()));
    Store store(copy.path());
    QSettings settings(copy.filePath(u"settings.conf"_s), QSettings::IniFormat);
    const FakeClock clock(StoredYears::now());
    CloudFolder cloud(copy.filePath(u"cloud"_s));
    FakeDiscovery network;
    const DeviceLink::Key key = DeviceLink::makeKey(cloud);
    const BodySync receiver({store, settings, clock, cloud, network, Telemetry::shared(), [] { return Skin(); }});

    const auto days = store.bodyDays(BodyCloud::lastDays(365, clock.now(), berlin()));
    const DeviceLink::PhonePacket packet{.bodies = {days.begin(), days.end()}};
    double longestHold = 0;
    for ([[maybe_unused]] auto _ : state) {
        // Writing the packet is the phone's work.
        state.PauseTiming();
        const auto delivery = DeviceLink::exchange(network.present.at(0), key, packet);
        state.ResumeTiming();

        const LongestHold hold;
        const DeviceLink::MacPacket reply = awaited(delivery);
        longestHold = std::max(longestHold, hold.milliseconds());
        if (reply.stored != 365 || reply.days.size() != 14)
            state.SkipWithError("The delivery was not taken whole");
    }
    state.counters["longest_hold_ms"] = longestHold;
}

BENCHMARK(deliveryOfYear)->Apply(StoredYears::oneAndFive)->MeasureProcessCPUTime()->UseRealTime();

} // namespace
