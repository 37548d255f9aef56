#include "core/records/store/Store.h"

std::vector<Device> Store::devices() const {
    auto rows = m_db.query("SELECT id, kind, included, last_seen FROM devices ORDER BY last_seen DESC");
    std::vector<Device> devices;
    while (rows.next()) {
        devices.push_back({.id = rows.text(0),
                           .kind = fromRawValue<Device::Kind>(rows.text(1)).value_or(Device::Kind::iPad),
                           .included = rows.integer(2) != 0,
                           .lastSeen = rows.number(3)});
    }
    return devices;
}

QStringList Store::deviceBundleIDs() const {
    auto rows = m_db.query("SELECT DISTINCT bundle_id FROM spans WHERE device IS NOT NULL AND bundle_id IS NOT NULL");
    QStringList bundleIDs;
    while (rows.next())
        bundleIDs.append(rows.text(0));
    return bundleIDs;
}

Seconds Store::deviceUntil(const QString& id) const {
    auto row = m_db.query("SELECT until FROM devices WHERE id=?", id);
    return row.next() ? row.number(0) : 0;
}

bool Store::replaceDeviceSpans(const Device& device, Seconds since, const std::vector<Span>& spans, Seconds until) {
    // Of another device only the applications are kept, never what was open in them.
    std::vector<Span> kept;
    for (const Span& span : spans) {
        if (span.start >= since)
            kept.push_back({span.start, span.end, span.kind, span.bundleID, span.app, {}, {}, {}, device.id});
    }
    return transaction([&] {
        return m_db.run("INSERT INTO devices(id, kind, last_seen, until, included) VALUES(?,?,?,?,?) "
                        "ON CONFLICT(id) DO UPDATE SET kind=excluded.kind, last_seen=excluded.last_seen, "
                        "until=excluded.until",
                        device.id, rawValue(device.kind), device.lastSeen, until, int(device.included)) &&
               m_db.run("DELETE FROM spans WHERE device=? AND start >= ?", device.id, since) && insertSpans(kept);
    });
}

bool Store::setDeviceIncluded(const QString& id, bool included) {
    return m_db.run("UPDATE devices SET included=? WHERE id=?", int(included), id);
}
