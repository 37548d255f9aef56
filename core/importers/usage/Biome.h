#pragma once

#include "core/records/base/Numbers.h"
#include "core/records/base/Text.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

// An application came to the front of another device, or left it.
struct FocusRecord {
    Seconds t = 0;
    QString bundleID;
    bool starting = false;

    bool operator==(const FocusRecord&) const = default;
};

// The usage streams that a Mac keeps about itself and the person's other devices. They are only ever read, afresh at
// every call, from any thread.
namespace Biome {

struct Event {
    enum class Kind { focus, usageStart, usageEnd };

    Seconds t = 0;
    QString bundleID;
    Kind kind = Kind::focus;

    bool operator==(const Event&) const = default;
};

class ReadError : public std::runtime_error {
public:
    enum class Reason { noAccess, missing };

    explicit ReadError(Reason reason)
        : std::runtime_error(reason == Reason::missing ? "missing" : "noAccess"), m_reason(reason) {}
    Reason reason() const { return m_reason; }

private:
    Reason m_reason;
};

struct RemoteStream {
    std::vector<FocusRecord> records;
    // A file could not be read to its end, so records may be missing.
    bool hasGaps = false;
};

QString root();

// This computer's front-application events, then its application-use events, unsorted. Throws ReadError for the first
// of the two streams only.
std::vector<Event> readEvents();

// By device identifier, every other device that has records. Throws ReadError if their folder cannot be listed.
std::map<QString, RemoteStream> remoteRecords();

// One of this computer's streams. Throws ReadError.
using Parser = std::function<std::optional<Event>(QByteArrayView payload)>;
std::vector<Event> stream(const QString& name, const Parser& parse);

std::optional<Event> focusEvent(QByteArrayView payload);
std::optional<Event> usage(QByteArrayView payload);
std::optional<FocusRecord> focusRecord(QByteArrayView payload);

} // namespace Biome
