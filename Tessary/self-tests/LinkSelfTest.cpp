#include "Tessary/self-tests/SelfTest.h"
#include "core/link/Await.h"
#include "core/link/Failure.h"
#include "core/link/PhoneRole.h"
#include "core/link/key/BodyCloud.h"
#include "core/link/key/KeyRecord.h"
#include "core/records/base/Configuration.h"
#include "core/records/base/Worker.h"
#include "platform/freedesktop/avahi/AvahiDiscovery.h"

#include <QPromise>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

constexpr auto timeLimit = 100s;
constexpr auto searchTime = 6s;
constexpr int searches = 8;
constexpr qsizetype shownIDLength = 15;

struct ObtainedKey {
    DeviceLink::Key key;
    bool existed = false;
};

// In the background, so that the time limit also holds for a shared folder that hangs.
ObtainedKey obtainKey(CloudDatabase& cloud) {
    QPromise<ObtainedKey> promise;
    promise.start();
    Worker worker;
    worker.run([&] {
        try {
            const bool existed = DeviceLink::fetchKey(cloud).has_value();
            promise.addResult(ObtainedKey{DeviceLink::makeKey(cloud), existed});
        } catch (const std::exception&) {
            promise.setException(std::current_exception());
        }
        promise.finish();
    });
    return awaited(promise.future());
}

std::vector<ServiceEndpoint> findComputers(const DeviceLink::Key& key, Report& report) {
    AvahiDiscovery discovery;
    for (int search = 0; search < searches; ++search) {
        try {
            return awaited(DeviceLink::find(discovery, key, searchTime));
        } catch (const DeviceLink::Error&) {
            report.line("no mac yet");
        }
    }
    return {};
}

void describe(const DeviceLink::MacPacket& reply, Report& report) {
    const DaySummary last = reply.days.empty() ? DaySummary{.day = u"-"_s} : reply.days.back();
    report.line("mac", firstCharacters(reply.mac, shownIDLength), "sharing", reply.sharing, "days", reply.days.size(),
                last.day, "screens", Report::minutes(last.screens), "min");
}

} // namespace

void SelfTests::link(const SelfTest& test) {
    QTimer watchdog;
    watchdog.callOnTimeout([&] { test.report.abandon(u"timeout"_s); });
    watchdog.start(timeLimit);

    const auto [key, existed] = obtainKey(*BodyCloud::db(Configuration::load(test.settings)));
    test.report.line("key", existed ? "found" : "created", key.tag());

    const std::vector<ServiceEndpoint> computers = findComputers(key, test.report);
    if (computers.empty())
        return test.report.failed(u"no mac"_s);
    for (const ServiceEndpoint& computer : computers)
        describe(awaited(DeviceLink::exchange(computer, key, {})), test.report);
    test.report.ok();
}
