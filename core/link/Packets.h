#pragma once

#include "core/analysis/summary/DaySummary.h"
#include "core/records/BodyDay.h"

// A connection carries one packet each way, as JSON. The version is written but not looked at: later versions only
// add keys.
namespace DeviceLink {

struct PhonePacket {
    qint64 v = 1;
    std::vector<BodyDay> bodies;

    std::optional<QByteArray> encode() const;
    static std::optional<PhonePacket> decode(const QByteArray& json);

    bool operator==(const PhonePacket&) const = default;

    template <class Self, class Field>
    static void fields(Self& self, Field& field) {
        field("v", self.v);
        field("bodies", self.bodies);
    }
};

struct MacPacket {
    qint64 v = 1;
    // The identifier of the computer that answers.
    QString mac;
    // How many of the delivered days, counted from the first, are now in the store.
    qint64 stored = 0;
    // Whether this computer sends summaries at all.
    bool sharing = true;
    std::vector<DaySummary> days;

    std::optional<QByteArray> encode() const;
    static std::optional<MacPacket> decode(const QByteArray& json);

    bool operator==(const MacPacket&) const = default;

    template <class Self, class Field>
    static void fields(Self& self, Field& field) {
        field("v", self.v);
        field("mac", self.mac);
        field("stored", self.stored);
        field("sharing", self.sharing);
        field("days", self.days);
    }
};

} // namespace DeviceLink
