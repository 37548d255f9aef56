#include "core/importers/browsers/BrowserHistory.h"

#include "core/importers/ForeignDatabase.h"
#include "core/importers/ForeignFiles.h"
#include "core/records/Address.h"
#include "core/records/base/Paths.h"

#include <QDir>

namespace {

using BrowserHistory::Visit;

// Chromium counts microseconds from 1601. Transitions 3 and 4 load a frame inside a page.
constexpr std::string_view chromiumVisits =
    "SELECT v.visit_time / 1000000.0 - 11644473600, u.url, u.title FROM visits v JOIN urls u ON u.id = v.url "
    "WHERE v.visit_time / 1000000.0 - 11644473600 > ?1 AND (v.transition & 255) NOT IN (3, 4)";

// Safari counts seconds from 2001.
constexpr std::string_view safariVisits =
    "SELECT v.visit_time + 978307200, i.url, v.title FROM history_visits v "
    "JOIN history_items i ON i.id = v.history_item WHERE v.visit_time + 978307200 > ?1";

constexpr std::string_view chromiumIcons =
    "SELECT m.page_url, b.width, b.image_data FROM icon_mapping m JOIN favicon_bitmaps b ON b.icon_id = m.icon_id "
    "WHERE b.width BETWEEN 16 AND 64";

constexpr Seconds shortestPiece = 1;

QStringList profileHistories(const QString& folder) {
    QStringList files;
    for (const QString& name : ForeignFiles::list(folder).value_or(QStringList())) {
        if (name == u"Default" || name.startsWith(u"Profile "))
            files.append(folder + u'/' + name + u"/History"_s);
    }
    return files;
}

// Half a history would put the time after it on the wrong pages, so it counts as none.
std::optional<std::vector<Visit>> readVisits(const QString& file, std::string_view sql, Seconds since) {
    std::vector<Visit> visits;
    ForeignDatabase database(file, Sqlite::Connection::Mode::immutable);
    const auto reading = database.forEachRow(sql, since, [&](ForeignDatabase::Row& row) {
        const OptionalText url = row.webAddress(1);
        if (!url)
            return;
        const OptionalText title = row.text(2);
        visits.push_back({row.number(0), *url, title && !title->isEmpty() ? title : std::nullopt});
    });
    return reading == ForeignDatabase::Reading::complete ? std::optional(std::move(visits)) : std::nullopt;
}

struct Icon {
    int width = 0;
    QByteArray image;
};

void collectIcons(const QString& file, QHash<QString, Icon>& icons) {
    ForeignDatabase database(file, Sqlite::Connection::Mode::immutable);
    database.forEachRow(chromiumIcons, std::nullopt, [&](ForeignDatabase::Row& row) {
        const OptionalText site = siteOfAddress(row.text(0).value_or(QString()));
        const QByteArray image = row.blob(2);
        if (!site || image.isEmpty())
            return;
        if (const int width = truncated(row.number(1)); width > icons.value(*site).width)
            icons.insert(*site, {width, image});
    });
}

void appendPiece(std::vector<Span>& pieces, Span piece, Seconds start, Seconds end, const Visit* page) {
    if (!(end - start >= shortestPiece))
        return;
    if (page) {
        piece.title = page->title;
        piece.url = page->url;
        piece.domain = siteOfAddress(page->url);
    }
    if (!pieces.empty() && pieces.back().url == piece.url && pieces.back().end == start) {
        pieces.back().end = end;
        return;
    }
    piece.start = start;
    piece.end = end;
    pieces.push_back(std::move(piece));
}

} // namespace

const std::map<QString, BrowserHistory::DataFolders>& BrowserHistory::chromiumDirs() {
    static const std::map<QString, DataFolders> folders{
        {u"com.google.Chrome"_s, {u"Google/Chrome"_s, u"google-chrome"_s, std::nullopt, u"com.google.Chrome"_s}},
        {u"com.google.Chrome.beta"_s, {u"Google/Chrome Beta"_s, u"google-chrome-beta"_s}},
        {u"com.microsoft.edgemac"_s, {u"Microsoft Edge"_s, u"microsoft-edge"_s, std::nullopt, u"com.microsoft.Edge"_s}},
        {u"com.brave.Browser"_s,
         {u"BraveSoftware/Brave-Browser"_s, u"BraveSoftware/Brave-Browser"_s,
          u"brave/current/.config/BraveSoftware/Brave-Browser"_s, u"com.brave.Browser"_s}},
        {u"company.thebrowser.Browser"_s, {u"Arc/User Data"_s}},
        {u"company.thebrowser.dia"_s, {u"Dia/User Data"_s}},
        {u"com.vivaldi.Vivaldi"_s,
         {u"Vivaldi"_s, u"vivaldi"_s, u"vivaldi/current/.config/vivaldi"_s, u"com.vivaldi.Vivaldi"_s}},
        {u"com.citrolabs.ego.lite"_s, {u"Citro Labs/ego lite"_s}},
        // The Chromium snap keeps its profiles in the folder that all its revisions share.
        {u"org.chromium.Chromium"_s,
         {u"Chromium"_s, u"chromium"_s, u"chromium/common/chromium"_s, u"org.chromium.Chromium"_s}},
        {u"ai.perplexity.comet"_s, {u"Comet"_s}},
        {u"com.operasoftware.Opera"_s, {u"com.operasoftware.Opera"_s, u"opera"_s}},
    };
    return folders;
}

QStringList BrowserHistory::browsers() {
    QStringList ids;
    for (const auto& [id, folders] : chromiumDirs())
        ids.append(id);
    return ids << safari;
}

QStringList BrowserHistory::databases(const QString& bundleID) {
    QStringList files;
    if (bundleID == safari) {
        files.append(QDir::homePath() + u"/Library/Safari/History.db"_s);
    } else if (const auto browser = chromiumDirs().find(bundleID); browser != chromiumDirs().end()) {
        const DataFolders& folders = browser->second;
        files = profileHistories(QDir::homePath() + u"/Library/Application Support/"_s + folders.mac);
        if (folders.xdg)
            files += profileHistories(Paths::configHome() + u'/' + *folders.xdg);
        if (folders.snap)
            files += profileHistories(QDir::homePath() + u"/snap/"_s + *folders.snap);
        if (folders.flatpak && folders.xdg)
            files +=
                profileHistories(QDir::homePath() + u"/.var/app/"_s + *folders.flatpak + u"/config/"_s + *folders.xdg);
    }
    files.removeIf(ForeignFiles::isAbsent);
    return files;
}

std::optional<std::vector<Visit>> BrowserHistory::visits(const QString& bundleID, Seconds since) {
    const QStringList files = databases(bundleID);
    std::vector<Visit> all;
    bool isReadable = files.isEmpty();
    for (const QString& file : files) {
        if (auto visits = readVisits(file, bundleID == safari ? safariVisits : chromiumVisits, since)) {
            isReadable = true;
            std::ranges::move(*visits, std::back_inserter(all));
        }
    }
    if (!isReadable)
        return std::nullopt;
    std::ranges::stable_sort(all, numberLess, &Visit::t);
    return all;
}

OptionalText BrowserHistory::domain(const QString& address) { return siteOfAddress(address); }

std::optional<std::vector<Span>> BrowserHistory::split(const Span& span, const std::vector<Visit>& visits,
                                                       Seconds maxGap) {
    if (visits.empty())
        return std::nullopt;

    auto next = std::ranges::upper_bound(visits, span.start, {}, &Visit::t);
    const Visit* page = next == visits.begin() ? nullptr : &*std::prev(next);
    if (page && span.start - page->t > maxGap)
        page = nullptr;

    std::vector<Span> pieces;
    Seconds cursor = span.start;
    for (; next != visits.end() && next->t < span.end; ++next) {
        appendPiece(pieces, span, cursor, next->t, page);
        cursor = next->t;
        page = &*next;
    }
    appendPiece(pieces, span, cursor, span.end, page);
    return pieces;
}

QHash<QString, QByteArray> BrowserHistory::favicons() {
    QHash<QString, Icon> icons;
    for (const auto& [id, folders] : chromiumDirs()) {
        for (const QString& history : databases(id))
            collectIcons(QFileInfo(history).dir().filePath(u"Favicons"_s), icons);
    }
    QHash<QString, QByteArray> images;
    for (const auto& [site, icon] : icons.asKeyValueRange())
        images.insert(site, icon.image);
    return images;
}
