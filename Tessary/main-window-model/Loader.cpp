#include "Tessary/main-window-model/Loader.h"

#include "core/records/store/Store.h"

#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr std::chrono::milliseconds timeToDraw(40);

// Qt's thread priorities do nothing under Linux's ordinary scheduler, but there each thread has a niceness of its own.
void giveWayToOtherThreads() {
    constexpr int extraNiceness = 5;
    const int ofMainThread = getpriority(PRIO_PROCESS, static_cast<id_t>(getpid()));
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), ofMainThread + extraNiceness);
}

} // namespace

Loader::Loader(QString directory) : m_directory(std::move(directory)) {
    m_drawn.setSingleShot(true);
    m_drawn.callOnTimeout(this, &Loader::runPostponed);
}

void Loader::submit(Request request) {
    if (synchronous) {
        if (const Apply apply = read(request))
            apply();
        return;
    }

    const auto slot = m_slots.find(request.key);
    if (slot != m_slots.end() && slot->second.signature == request.signature)
        slot->second.again = std::move(request);
    else
        start(std::move(request));
}

void Loader::start(Request request) {
    const Key key = request.key;
    const Ticket ticket = ++m_tickets;
    m_slots[key] = {.signature = request.signature, .priority = request.priority, .ticket = ticket};
    m_crews[key].newest = ticket;

    // Being nice is not enough: the threads share locks, and one that is held up with a lock holds up the rest.
    if (request.priority == Priority::later && isScreenWaiting())
        m_postponed.insert_or_assign(key, std::pair(std::move(request), ticket));
    else
        run(std::move(request), ticket);
}

bool Loader::isScreenWaiting() const {
    return std::ranges::any_of(m_slots, [](const auto& slot) { return slot.second.priority == Priority::onScreen; });
}

void Loader::runPostponed() {
    if (isScreenWaiting())
        return;
    for (auto& [key, postponed] : std::exchange(m_postponed, {}))
        run(std::move(postponed.first), postponed.second);
}

void Loader::run(Request request, Ticket ticket) {
    const Key key = request.key;
    Crew& crew = m_crews[key];
    Crew::Member& member = *std::ranges::min_element(crew.members, {}, &Crew::Member::jobs);
    ++member.jobs;
    member.worker.run(
        [this, &crew, ticket, request = std::move(request)] {
            if (crew.newest != ticket)
                return Apply();
            if (request.priority == Priority::later)
                giveWayToOtherThreads();
            return read(request);
        },
        [this, &member, key, ticket](const Apply& apply) {
            --member.jobs;
            finish(key, ticket, apply);
        });
}

void Loader::finish(Key key, Ticket ticket, const Apply& apply) {
    const auto slot = m_slots.find(key);
    if (slot == m_slots.end() || slot->second.ticket != ticket)
        return;

    std::optional<Request> again = std::move(slot->second.again);
    m_slots.erase(slot);
    if (apply)
        apply();
    // Applying may have led to a newer request, which the rerun must not replace.
    if (again && !m_slots.contains(key))
        start(std::move(*again));
    if (!m_postponed.empty())
        m_drawn.start(timeToDraw);
    if (!busy())
        emit settled();
}

Loader::Apply Loader::read(const Request& request) const {
    try {
        return request.read(Store::reading(m_directory));
    } catch (const StoreError&) {
        // What is shown stays, and the next refresh tries again.
        return {};
    }
}
