#pragma once

#include "core/records/BodyDay.h"
#include "core/records/Device.h"
#include "core/records/Span.h"
#include "core/records/store/Sqlite.h"

#include <QHash>

#include <stdexcept>

struct TrackingRules;

// The only failure that the store throws: it could not be opened.
class StoreError : public std::runtime_error {
public:
    static constexpr auto domain = "Tessary.Store";
    static constexpr int code = 1;

    explicit StoreError(const QString& description) : std::runtime_error(description.toStdString()) {}
    // In the person's language, with the reason.
    QString description() const { return QString::fromUtf8(what()); }
};

// Which texts of a span a reader needs. The others come back absent, and the read is that much faster.
struct SpanColumns {
    bool app = true;
    bool title = true;
    bool url = true;
};

// One connection to the database of records, used by one thread at a time; background work opens its own. A read that
// fails is logged and gives nothing. A write is all or nothing and says whether it happened. Windows of time include
// `from` and exclude `to`.
class Store {
public:
    using SpanID = qint64;

    struct StoredSpan {
        SpanID id = 0;
        Span span;
    };
    struct Replacement {
        SpanID id = 0;
        std::vector<Span> with;
    };
    struct AppSeconds {
        QString app;
        Seconds seconds = 0;
    };
    struct InputTotals {
        qint64 keys = 0;
        qint64 clicks = 0;
        qint64 scrolls = 0;
        bool operator==(const InputTotals&) const = default;
    };

    // While one exists, a write that would have to wait for another connection fails at once.
    class Impatient {
    public:
        explicit Impatient(Store& store);
        ~Impatient();
        Q_DISABLE_COPY_MOVE(Impatient)

    private:
        Store& m_store;
    };

    // The person's own store.
    Store();
    // Creates or migrates the file as needed.
    explicit Store(const QString& directory);
    // For queries only, on a file that exists.
    static Store reading(const QString& directory);

    const QString& directory() const { return m_directory; }
    QString fileURL() const;
    const Sqlite::Connection& connection() const { return m_db; }

    // Makes several writes one: all are kept if `work` returns true, and none otherwise.
    [[nodiscard]] bool transaction(const std::function<bool()>& work) { return m_db.transaction(work); }

    // Empties the cache of pages, which otherwise fills up over days.
    void releaseMemory() const { std::ignore = m_db.exec("PRAGMA shrink_memory"); }

    OptionalText meta(const QString& key) const;
    [[nodiscard]] bool setMeta(const QString& key, const QString& value);

    // This computer's spans, clipped to the window, in order of start. Equal texts share their memory.
    std::vector<Span> spans(Seconds from, Seconds to, SpanColumns columns = {}) const;
    // The same for the other devices that are included.
    std::vector<Span> deviceSpans(Seconds from, Seconds to, SpanColumns columns = {}) const;
    // The same spans one at a time, for as long as `visit` returns true. False unless every span was read and visited.
    using SpanVisitor = std::function<bool(const Span&)>;
    [[nodiscard]] bool forEachSpan(Seconds from, Seconds to, SpanColumns columns, const SpanVisitor& visit) const;
    [[nodiscard]] bool forEachDeviceSpan(Seconds from, Seconds to, SpanColumns columns, const SpanVisitor& visit) const;
    // Both together in one order of start, so that what years of them hold goes by without being kept.
    [[nodiscard]] bool forEachSpanOfAnyDevice(Seconds from, Seconds to, SpanColumns columns,
                                              const SpanVisitor& visit) const;

    std::optional<Seconds> firstSpanStart() const;
    std::optional<Seconds> devicesStart() const;
    // The first recorded moment on any device that counts.
    std::optional<Seconds> coverageStart() const;
    // This computer's active time in these applications that has no site.
    std::vector<StoredSpan> bareSpans(const QStringList& bundleIDs, Seconds before) const;
    std::vector<AppSeconds> activeByApp(Seconds since) const;

    // The new row's id, or -1.
    SpanID insertSpan(const Span& span);
    [[nodiscard]] bool setSpanEnd(SpanID id, Seconds end);
    // For a row that may have been deleted since, and its id given to another span: only that of this start is changed.
    enum class Outcome { done, gone, failed };
    Outcome setSpanEndIfPresent(SpanID id, Seconds start, Seconds end);
    [[nodiscard]] bool insertSpans(const std::vector<Span>& spans);
    [[nodiscard]] bool replaceSpans(const std::vector<Replacement>& replacements);
    [[nodiscard]] bool deleteLocalSpans(Seconds before);

    // Adds to what is stored for that minute (Unix seconds divided by 60).
    [[nodiscard]] bool addInput(qint64 minute, qint64 keys, qint64 clicks, qint64 scrolls);
    // A minute that the window covers in part counts whole.
    InputTotals inputTotals(Seconds from, Seconds to) const;

    // Most recently seen first.
    std::vector<Device> devices() const;
    QStringList deviceBundleIDs() const;
    // How far the device's history has been imported.
    Seconds deviceUntil(const QString& id) const;
    // A device that is already known keeps its `included`.
    [[nodiscard]] bool replaceDeviceSpans(const Device& device, Seconds since, const std::vector<Span>& spans,
                                          Seconds until);
    [[nodiscard]] bool setDeviceIncluded(const QString& id, bool included);

    // A day that comes without activity keeps the activity it had.
    [[nodiscard]] bool upsertBody(const BodyDay& day, Seconds updated);
    QHash<QString, BodyDay> bodyDays(const QStringList& keys) const;
    // Of the nights around the middle of the window, clipped to it, awake ones included.
    std::vector<BodyDay::Stage> sleepStages(Seconds from, Seconds to, const Calendar& calendar) const;

    // Applies the rules to this computer's spans, or to those stored after `afterID`, and gives the number of changes,
    // or nothing if it failed.
    std::optional<qint64> redact(const TrackingRules& rules, std::optional<SpanID> afterID = {});
    // Whether redact() would change anything, found out without keeping writers waiting. Nothing if it failed.
    std::optional<bool> needsRedacting(const TrackingRules& rules, std::optional<SpanID> afterID = {}) const;
    SpanID lastSpanID() const;

    // Whether the file at the path is still the one this connection writes. Once it has been deleted, or replaced by
    // another such as a restored backup, the connection moves to whatever file is there now, or to a new one, and
    // brings along what it wrote since the previous call, with the spans `ids` names, under the rules of that file.
    // Gives the id that each span brought along has now, or nothing while the file is the same or cannot be written.
    // In that case each call tries again, and the first failure is announced. Only the owner of the person's own store
    // calls it.
    std::optional<QHash<SpanID, SpanID>> followFile(const std::vector<SpanID>& ids);
    // What the connection wrote to a file that it left, until it lands in the next.
    struct Written;
    // Why the file at the path cannot be written, as the launch would say it, while followFile() keeps failing.
    const OptionalText& unwritable() const { return m_unwritable; }

    // Keeps the devices, the pause, what is hidden or not kept, and the sites kept as time only.
    [[nodiscard]] bool deleteAllRecords();
    // Removed text lingers in free space and in the journal until the file is rebuilt. redact() and deleteAllRecords()
    // note that this is owed and then call it, unless they are part of a larger transaction. False if it is still owed.
    [[nodiscard]] bool scrub();

private:
    Store(const QString& directory, Sqlite::Connection::Mode mode);

    // A transaction that, if `work` sets its argument, also owes a scrub.
    [[nodiscard]] bool erase(const std::function<bool(bool& removedAny)>& work);

    // Which file a path leads to, so that one put in the place of another can be told from it.
    struct FileID {
        quint64 device = 0;
        quint64 inode = 0;
        bool operator==(const FileID&) const = default;
    };
    static std::optional<FileID> fileAt(const QString& path);
    void prepareForWriting();
    void noteChanges();
    void leaveFile();
    void reopen();

    QString m_directory;
    Sqlite::Connection m_db;
    // Runs every five seconds for years, so it is compiled once.
    std::optional<Sqlite::Statement> m_extendSpan;
    // The database file that this connection writes, and its journal's two files once followFile() looks after them.
    std::optional<FileID> m_file;
    std::optional<FileID> m_journal;
    std::optional<FileID> m_journalIndex;
    bool m_keepsJournal = false;
    bool m_notesChanges = false;
    // The notes of a file just moved to stay until the check after next: a sample that the move itself causes must not
    // drop what was brought along.
    bool m_keepsNotes = false;
    std::shared_ptr<const Written> m_carried;
    OptionalText m_unwritable;
};
