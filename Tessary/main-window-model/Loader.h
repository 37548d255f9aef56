#pragma once

#include "core/records/base/Worker.h"

#include <QTimer>

#include <array>
#include <map>

class Store;

// Reads the store in the background, each load on a read-only connection of its own, and applies the results on the
// thread that made the loader. For each key only the newest request counts: one with the signature of the load in
// flight is run once after it, and one with another signature replaces it. Destroying the loader waits for the reads
// that have begun and applies nothing more.
class Loader : public QObject {
    Q_OBJECT

public:
    enum class Key { figure, year, recent, days, detail, habits, findings, month, monthTypes, focus };
    // A `later` load does not begin while those `onScreen` are read and drawn.
    enum class Priority { onScreen, later };

    // While set, every load has been applied by the time `once` returns.
    static inline bool synchronous = false;

    explicit Loader(QString directory);

    // `work` gets the connection on another thread, so it must hold copies of all else that it uses. `done` gets its
    // result, unless the request was replaced or the store could not be opened.
    template <class Work, class Done>
    void once(Key key, const QString& signature, Priority priority, Work work, Done done) {
        submit({key, signature, priority, [work = std::move(work), done = std::move(done)](const Store& store) {
                    auto result = std::make_shared<decltype(work(store))>(work(store));
                    return Apply([done, result] { done(std::move(*result)); });
                }});
    }

    // Some result is still to be applied.
    bool busy() const { return !m_slots.empty(); }

signals:
    // No longer busy.
    void settled();

private:
    using Apply = std::function<void()>;
    using Ticket = qint64;

    struct Request {
        Key key;
        QString signature;
        Priority priority;
        std::function<Apply(const Store&)> read;
    };

    // The load in flight for one key.
    struct Slot {
        QString signature;
        Priority priority = Priority::onScreen;
        Ticket ticket = 0;
        std::optional<Request> again;
    };

    // The threads of one key. There are two, so that a new request need not wait for the one it replaces; and only two,
    // so that a held arrow key does not start a thread for every day that it passes.
    struct Crew {
        struct Member {
            int jobs = 0;
            Worker worker;
        };

        std::atomic<Ticket> newest = 0;
        std::array<Member, 2> members;
    };

    void submit(Request request);
    void start(Request request);
    void run(Request request, Ticket ticket);
    bool isScreenWaiting() const;
    void runPostponed();
    void finish(Key key, Ticket ticket, const Apply& apply);
    Apply read(const Request& request) const;

    const QString m_directory;
    Ticket m_tickets = 0;
    std::map<Key, Slot> m_slots;
    std::map<Key, std::pair<Request, Ticket>> m_postponed;
    QTimer m_drawn;
    std::map<Key, Crew> m_crews;
};
