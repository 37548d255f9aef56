#include "core/importers/usage/Biome.h"

#include "core/importers/ForeignFiles.h"
#include "core/importers/LongList.h"
#include "core/importers/usage/BiomeSegment.h"

#include <QDir>
#include <QSet>

namespace {

// 2001-01-01, from which the front-application streams count.
constexpr Seconds referenceDate = 978'307'200;

// The application-use stream is read as counting from 1970. No Mac recorded use before 2001, so a time that would lie
// before then counts from 2001 like the other streams, and still falls on the same time line as theirs.
Seconds usageTime(double stored) { return stored < referenceDate ? stored + referenceDate : stored; }

// Real segments are a few megabytes.
constexpr qint64 largestSegment = qint64{128} << 20;
// Its index entry, its header and the three fields that are read.
constexpr qint64 smallestRecord = 36;

namespace FocusField {
constexpr quint64 starting = 3;
constexpr quint64 time = 4;
constexpr quint64 bundleID = 6;
} // namespace FocusField

namespace UsageField {
constexpr quint64 starting = 1;
constexpr quint64 time = 2;
constexpr quint64 bundleID = 3;
} // namespace UsageField

std::optional<QByteArray> segmentBytes(const QString& path) {
    // Opening a pipe would wait for ever.
    if (const QFileInfo info(path); !info.isFile() || info.size() > largestSegment)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.read(file.size());
    return file.error() == QFile::NoError ? std::optional(std::move(bytes)) : std::nullopt;
}

template <class Record>
struct Folder {
    std::vector<Record> records;
    int readFiles = 0;
    int unreadableFiles = 0;
    bool hasDamage = false;
};

// Nothing when the folder cannot be listed.
template <class Record, class Parse>
std::optional<Folder<Record>> readFolder(const QString& path, const Parse& parse) {
    const auto names = ForeignFiles::list(path);
    if (!names)
        return std::nullopt;

    qint64 size = 0;
    for (const QString& name : *names)
        size += std::min(QFileInfo(path + u'/' + name).size(), largestSegment);
    Folder<Record> folder;
    LongList::reserve(folder.records, size / smallestRecord);

    // A few dozen applications fill all the records, so they share their identifiers' memory.
    QSet<QString> bundleIDs;
    for (const QString& name : *names) {
        if (name == u"tombstone")
            continue;
        const auto bytes = segmentBytes(path + u'/' + name);
        if (!bytes) {
            ++folder.unreadableFiles;
            continue;
        }
        ++folder.readFiles;
        const Biome::Segment segment = Biome::segment(*bytes);
        folder.hasDamage |= segment.isDamaged;
        for (const QByteArrayView payload : segment.payloads) {
            if (auto record = parse(payload)) {
                record->bundleID = *bundleIDs.insert(record->bundleID);
                folder.records.push_back(std::move(*record));
            }
        }
    }
    return folder;
}

} // namespace

QString Biome::root() { return QDir::homePath() + u"/Library/Biome/streams/restricted"_s; }

std::vector<Biome::Event> Biome::readEvents() {
    std::vector<Event> events = stream(u"App.InFocus"_s, focusEvent);
    try {
        std::vector<Event> uses = stream(u"ScreenTime.AppUsage"_s, usage);
        LongList::reserve(events, events.size() + uses.size());
        events.insert(events.end(), std::move_iterator(uses.begin()), std::move_iterator(uses.end()));
    } catch (const ReadError&) {
        // These only mark pauses; the history stands without them.
    }
    return events;
}

std::map<QString, Biome::RemoteStream> Biome::remoteRecords() {
    const QString path = root() + u"/App.InFocus/remote"_s;
    if (ForeignFiles::isAbsent(path))
        return {};
    const auto ids = ForeignFiles::list(path);
    if (!ids)
        throw ReadError(ReadError::Reason::noAccess);

    std::map<QString, RemoteStream> devices;
    for (const QString& id : *ids) {
        auto folder = readFolder<FocusRecord>(path + u'/' + id, focusRecord);
        if (folder && !folder->records.empty())
            devices[id] = {std::move(folder->records), folder->hasDamage || folder->unreadableFiles > 0};
    }
    return devices;
}

std::vector<Biome::Event> Biome::stream(const QString& name, const Parser& parse) {
    const QString path = root() + u'/' + name + u"/local"_s;
    if (ForeignFiles::isAbsent(path))
        throw ReadError(ReadError::Reason::missing);
    auto folder = readFolder<Event>(path, parse);
    if (!folder || (folder->readFiles == 0 && folder->unreadableFiles > 0))
        throw ReadError(ReadError::Reason::noAccess);
    return std::move(folder->records);
}

std::optional<Biome::Event> Biome::focusEvent(QByteArrayView payload) {
    auto record = focusRecord(payload);
    if (!record || !record->starting)
        return std::nullopt;
    return Event{record->t, std::move(record->bundleID), Event::Kind::focus};
}

std::optional<Biome::Event> Biome::usage(QByteArrayView payload) {
    const Fields message = fields(payload);
    const auto starting = message.ints(UsageField::starting);
    const auto time = message.doubles(UsageField::time);
    const auto bundleID = message.strings(UsageField::bundleID);
    if (!starting || !time || !bundleID)
        return std::nullopt;
    return Event{usageTime(*time), *bundleID, *starting != 0 ? Event::Kind::usageStart : Event::Kind::usageEnd};
}

std::optional<FocusRecord> Biome::focusRecord(QByteArrayView payload) {
    const Fields message = fields(payload);
    const auto starting = message.ints(FocusField::starting);
    const auto time = message.doubles(FocusField::time);
    const auto bundleID = message.strings(FocusField::bundleID);
    if (!starting || !time || !bundleID || bundleID->isEmpty())
        return std::nullopt;
    return FocusRecord{*time + referenceDate, *bundleID, *starting == 1};
}
