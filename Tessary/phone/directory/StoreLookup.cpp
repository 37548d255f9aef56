#include "Tessary/phone/directory/StoreLookup.h"

#include "Tessary/phone/directory/Downloader.h"
#include "core/records/base/Json.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace {

constexpr qsizetype batchSize = 50;
// An answer carries each application's whole description.
constexpr qint64 maxAnswerSize = 8 << 20;
// Artwork is 100 pixels square.
constexpr qint64 maxArtworkSize = 1 << 20;
constexpr int maxArtworkSide = 1024;

constexpr qsizetype shortestName = 2;
constexpr qsizetype longestName = 28;
// Those with spaces come first, so that a title is cut at a dash between words before one inside a word.
constexpr std::array<QStringView, 15> separators{u" - ", u" – ", u" — ", u" | ", u"｜", u": ", u"：", u"-",
                                                 u"–",   u"—",   u"|",   u"（",  u"(",  u"，", u","};

const QString fallbackCountry = u"us"_s;

QUrl lookupAddress(const QString& host, const QStringList& batch, const QString& country) {
    QByteArrayList identifiers;
    for (const QString& bundleID : batch)
        identifiers.push_back(QUrl::toPercentEncoding(bundleID));
    QUrl address(host.contains(u"://") ? host : u"https://"_s + host);
    address.setPath(u"/lookup"_s);
    address.setQuery(
        u"bundleId=%1&country=%2&entity=software"_s.arg(QString::fromLatin1(identifiers.join(',')), country));
    return address;
}

StoreLookup::Listings listingsIn(const QByteArray& answer, const QStringList& batch) {
    const QJsonArray results = Json::parse(answer).toObject().value(u"results").toArray();
    StoreLookup::Listings listings;
    for (const auto& result : results) {
        if (!result.isObject())
            return {};
        const QString bundleID = result[u"bundleId"].toString();
        const QJsonValue title = result[u"trackName"];
        if (title.isString() && batch.contains(bundleID)) {
            listings[bundleID] = {.name = StoreLookup::shortName(title.toString()),
                                  .genre = Json::read<QString>(result[u"primaryGenreName"]),
                                  .artwork = result[u"artworkUrl100"].toString()};
        }
    }
    return listings;
}

QByteArray asPNG(QByteArray artwork) {
    QBuffer input(&artwork);
    QImageReader reader(&input);
    // A vector image can refer to files on this computer, and a small file can unpack into a huge picture.
    if (reader.format().startsWith("svg") || !QRect(0, 0, maxArtworkSide, maxArtworkSide).contains({{}, reader.size()}))
        return {};
    QByteArray png;
    QBuffer output(&png);
    return reader.read().save(&output, "PNG") ? png : QByteArray();
}

} // namespace

StoreLookup::Result StoreLookup::run(const QStringList& bundleIDs, const std::atomic<bool>& stopping) const {
    Downloader downloader(timeout, stopping);
    QStringList countries{country, fallbackCountry};
    countries.removeDuplicates();

    Listings found;
    QStringList unanswered;
    for (const QString& store : countries) {
        QStringList pending = bundleIDs;
        pending.removeIf([&](const QString& bundleID) { return found.contains(bundleID); });
        for (qsizetype first = 0; first < pending.size(); first += batchSize) {
            const QStringList batch = pending.mid(first, batchSize);
            if (const auto answer = downloader.get(lookupAddress(host, batch, store), maxAnswerSize))
                found.insert(listingsIn(*answer, batch));
            else
                unanswered += batch;
        }
    }
    for (Listing& listing : found)
        listing.png = asPNG(downloader.get(QUrl(listing.artwork), maxArtworkSize).value_or(QByteArray()));

    QStringList unknown = bundleIDs;
    unknown.removeIf(
        [&](const QString& bundleID) { return found.contains(bundleID) || unanswered.contains(bundleID); });
    return {std::move(found), std::move(unknown)};
}

QString StoreLookup::shortName(const QString& title) {
    QString name = title.trimmed();
    for (const QStringView separator : separators) {
        const qsizetype at = name.indexOf(separator);
        if (at > 0 && characterCount(name.first(at)) >= shortestName)
            name = name.first(at).trimmed();
    }
    return characterCount(name) <= longestName ? name : firstCharacters(name, longestName) + u'…';
}
