#pragma once

#include "core/link/Host.h"
#include "core/looks/Skin.h"
#include "core/records/base/Worker.h"

#include <QTimer>

class Clock;
class CloudDatabase;
class QSettings;
class Store;
class Telemetry;

// Receives health days from the phone and answers with summaries of recent days. No port is open until some device has
// made the key. Main thread only.
class BodySync : public QObject {
    Q_OBJECT

public:
    // All of these outlive the receiver.
    struct Services {
        const Store& store;
        QSettings& settings;
        const Clock& clock;
        // Shared with the look-ups, since one that hangs is left behind when the receiver goes.
        std::shared_ptr<const CloudDatabase> cloud;
        ServiceDiscovery& discovery;
        Telemetry& telemetry;
        std::function<Skin()> shownSkin;
    };

    // Set at launch; there is none in a self-test.
    static inline BodySync* shared = nullptr;

    // Returns at once, already listening with a key kept from before. Looks the key up once the cloud has proved
    // usable, and leaves the link off if it is not.
    explicit BodySync(Services services);
    ~BodySync() override;

    // Called after a delivery that stored at least one day.
    std::function<void()> onChange;

    // The person is about to connect their phone, which will make the key: looks for it now, and often for a while.
    void expectPhone();

    // Called every 30 seconds by the receiver's own timer.
    void tick();

    // The open listener, if any.
    DeviceLink::Host* host() const { return m_host; }

private:
    void start();
    void openFromCache();
    void open(const DeviceLink::Key& key);
    void close();
    void look();
    void adopt(const DeviceLink::Key& key);
    void take(DeviceLink::PhonePacket packet, const DeviceLink::Host::Answer& answer);
    void record(int count, bool allStored);
    void reply(qint64 stored, const DeviceLink::Host::Answer& answer);

    Services m_services;
    DeviceLink::Host* m_host = nullptr;
    QTimer m_timer;
    // When the last look-up of the key began.
    Seconds m_checked = 0;
    // Whether the shared folder has said if it can be used.
    bool m_folderAnswered = false;
    Seconds m_quickUntil = 0;
    // Two, so that a slow cloud never delays a reply. A folder that does not answer must not hold the quit, while a
    // delivery is always written whole.
    Worker m_lookups{std::chrono::milliseconds(500)};
    Worker m_deliveries;
};
