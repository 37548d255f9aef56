#include "core/records/store/Store.h"
#include "core/records/store/TextPool.h"

#include <sys/mman.h>

namespace {

// The same number as in the index `spans_long`, whose condition a query must repeat to be served by it.
constexpr Seconds longSpan = 21600;

enum class Origin { thisComputer, includedDevices, both };

std::string condition(Origin origin) {
    switch (origin) {
    case Origin::thisComputer: return "device IS NULL";
    case Origin::includedDevices: return "device IN (SELECT id FROM devices WHERE included=1)";
    // Read along the index of starts, never that of devices, so that nothing is sorted.
    case Origin::both: return "(+device IS NULL OR +device IN (SELECT id FROM devices WHERE included=1))";
    }
    return {};
}

constexpr auto insertion =
    "INSERT INTO spans(start,end,kind,bundle_id,app,title,url,domain,device) VALUES(?,?,?,?,?,?,?,?,?)";

// Every writer goes through here, so that no importer or peer can store more of a text than the sampler would.
bool insert(Sqlite::Statement& statement, const Span& given) {
    const Span span = given.bounded();
    return statement
        .bind(span.start, span.end, rawValue(span.kind), span.bundleID, span.app, span.title, span.url, span.domain,
              span.device)
        .run();
}

bool insertAll(Sqlite::Statement& statement, const std::vector<Span>& spans) {
    return std::ranges::all_of(spans, [&](const Span& span) { return insert(statement, span); });
}

// Reads the spans that overlap a window at the cost of that window, however many years lie before it.
class WindowReader {
public:
    WindowReader(Origin origin, Seconds from, Seconds to, SpanColumns columns)
        : m_origin(origin), m_from(from), m_to(to), m_columns(columns) {}

    // `visit` may move from the span.
    template <class Visit>
    bool read(const Sqlite::Connection& db, Visit visit) {
        // What began over six hours before the window and reaches into it is long, and those few have an index of their
        // own; the "+" keeps SQLite from preferring the device's. All the rest begin within a bounded range.
        const std::string origin = condition(m_origin);
        return fetch(db, "end - start > 21600 AND start <= ? AND end > ? AND start < ? AND (+" + origin + ")", visit) &&
               fetch(db, "start > ? AND end > ? AND start < ? AND " + origin, visit);
    }

    // Enough for most days at a computer. Room that stays unused is never touched and so costs nothing, whereas growing
    // a list of spans costs as much as reading them.
    std::size_t likelyCount() const {
        constexpr Seconds perSpan = 40;
        constexpr double most = 100'000;
        return m_origin == Origin::thisComputer ? truncated(clamped((m_to - m_from) / perSpan, 0, most)) : 0;
    }

private:
    std::string selection() const {
        return std::string("SELECT start, end, kind IS 'idle', bundle_id, domain") + (m_columns.app ? ", app" : "") +
               (m_columns.title ? ", title" : "") + (m_columns.url ? ", url" : "") +
               (m_origin != Origin::thisComputer ? ", device" : "");
    }

    template <class Visit>
    bool fetch(const Sqlite::Connection& db, const std::string& where, Visit& visit) {
        auto rows =
            db.query(selection() + " FROM spans WHERE " + where + " ORDER BY start", m_from - longSpan, m_from, m_to);
        while (rows.next()) {
            Span span = spanOf(rows);
            if (!visit(span))
                return false;
        }
        return !rows.failed();
    }

    Span spanOf(const Sqlite::Statement& row) {
        Span span{.start = std::max(row.number(0), m_from),
                  .end = std::min(row.number(1), m_to),
                  .kind = row.integer(2) != 0 ? Span::Kind::idle : Span::Kind::active};
        int column = 3;
        m_bundleIDs.assign(span.bundleID, row.bytes(column++));
        m_domains.assign(span.domain, row.bytes(column++));
        if (m_columns.app)
            m_apps.assign(span.app, row.bytes(column++));
        if (m_columns.title)
            m_titles.assign(span.title, row.bytes(column++));
        if (m_columns.url)
            m_urls.assign(span.url, row.bytes(column++));
        if (m_origin != Origin::thisComputer)
            m_devices.assign(span.device, row.bytes(column));
        return span;
    }

    Origin m_origin;
    Seconds m_from;
    Seconds m_to;
    SpanColumns m_columns;
    TextPool m_bundleIDs, m_domains, m_apps, m_titles, m_urls, m_devices;
};

// Getting a month's room from the system page by page takes as long as filling it.
void askForLargePages(std::vector<Span>& spans) {
    constexpr std::size_t largePage = 2 << 20;
    void* start = spans.data();
    std::size_t size = spans.capacity() * sizeof(Span);
    if (std::align(largePage, 2 * largePage, start, size))
        madvise(start, size - size % largePage, MADV_HUGEPAGE);
}

std::vector<Span> collect(const Sqlite::Connection& db, WindowReader&& reader) {
    std::vector<Span> spans;
    spans.reserve(reader.likelyCount());
    askForLargePages(spans);
    reader.read(db, [&](Span& span) {
        spans.push_back(std::move(span));
        return true;
    });
    return spans;
}

std::optional<Seconds> earliestStart(const Sqlite::Connection& db, Origin origin) {
    auto row = db.query("SELECT MIN(start) FROM spans WHERE " + condition(origin));
    return row.next() ? row.optionalNumber(0) : std::nullopt;
}

} // namespace

std::vector<Span> Store::spans(Seconds from, Seconds to, SpanColumns columns) const {
    return collect(m_db, {Origin::thisComputer, from, to, columns});
}

std::vector<Span> Store::deviceSpans(Seconds from, Seconds to, SpanColumns columns) const {
    return collect(m_db, {Origin::includedDevices, from, to, columns});
}

bool Store::forEachSpan(Seconds from, Seconds to, SpanColumns columns, const SpanVisitor& visit) const {
    return WindowReader(Origin::thisComputer, from, to, columns).read(m_db, std::cref(visit));
}

bool Store::forEachDeviceSpan(Seconds from, Seconds to, SpanColumns columns, const SpanVisitor& visit) const {
    return WindowReader(Origin::includedDevices, from, to, columns).read(m_db, std::cref(visit));
}

bool Store::forEachSpanOfAnyDevice(Seconds from, Seconds to, SpanColumns columns, const SpanVisitor& visit) const {
    return WindowReader(Origin::both, from, to, columns).read(m_db, std::cref(visit));
}

std::optional<Seconds> Store::firstSpanStart() const { return earliestStart(m_db, Origin::thisComputer); }

std::optional<Seconds> Store::devicesStart() const { return earliestStart(m_db, Origin::includedDevices); }

std::optional<Seconds> Store::coverageStart() const {
    const auto here = firstSpanStart();
    const auto elsewhere = devicesStart();
    return here && elsewhere ? std::min(here, elsewhere) : here ? here : elsewhere;
}

std::vector<Store::StoredSpan> Store::bareSpans(const QStringList& bundleIDs, Seconds before) const {
    if (bundleIDs.isEmpty())
        return {};
    auto rows =
        m_db.query("SELECT id, start, end, bundle_id, app, title FROM spans WHERE device IS NULL AND domain IS NULL "
                   "AND kind='active' AND start < ? AND bundle_id IN (" +
                       Sqlite::placeholders(bundleIDs.size()) + ") ORDER BY start",
                   before);
    for (int index = 0; index < bundleIDs.size(); ++index)
        rows.bindAt(index + 2, bundleIDs[index]);

    std::vector<StoredSpan> spans;
    while (rows.next()) {
        spans.push_back({rows.integer(0),
                         {.start = rows.number(1),
                          .end = rows.number(2),
                          .bundleID = rows.optionalText(3),
                          .app = rows.optionalText(4),
                          .title = rows.optionalText(5)}});
    }
    return spans;
}

std::vector<Store::AppSeconds> Store::activeByApp(Seconds since) const {
    auto rows = m_db.query("SELECT COALESCE(app, bundle_id, '?'), SUM(end - MAX(start, ?)) FROM spans "
                           "WHERE kind='active' AND device IS NULL AND end > ? GROUP BY 1 ORDER BY 2 DESC",
                           since, since);
    std::vector<AppSeconds> apps;
    while (rows.next())
        apps.push_back({rows.text(0), rows.number(1)});
    return apps;
}

Store::SpanID Store::lastSpanID() const {
    auto row = m_db.query("SELECT MAX(id) FROM spans");
    return row.next() ? row.integer(0) : 0;
}

Store::SpanID Store::insertSpan(const Span& span) {
    auto statement = m_db.prepare(insertion);
    return insert(statement, span) ? m_db.lastInsertedID() : -1;
}

bool Store::setSpanEnd(SpanID id, Seconds end) { return m_db.run("UPDATE spans SET end=? WHERE id=?", end, id); }

Store::Outcome Store::setSpanEndIfPresent(SpanID id, Seconds start, Seconds end) {
    if (!m_extendSpan || !*m_extendSpan)
        m_extendSpan = m_db.prepare("UPDATE spans SET end=? WHERE id=? AND start=? AND device IS NULL");
    if (!m_extendSpan->bind(end, id, start).run())
        return Outcome::failed;
    return m_db.changes() > 0 ? Outcome::done : Outcome::gone;
}

bool Store::insertSpans(const std::vector<Span>& spans) {
    return transaction([&] {
        auto statement = m_db.prepare(insertion);
        return insertAll(statement, spans);
    });
}

bool Store::replaceSpans(const std::vector<Replacement>& replacements) {
    return transaction([&] {
        auto remove = m_db.prepare("DELETE FROM spans WHERE id=?");
        auto statement = m_db.prepare(insertion);
        return std::ranges::all_of(replacements, [&](const Replacement& replacement) {
            return remove.bind(replacement.id).run() && insertAll(statement, replacement.with);
        });
    });
}

bool Store::deleteLocalSpans(Seconds before) {
    return m_db.run("DELETE FROM spans WHERE device IS NULL AND start < ?", before);
}
