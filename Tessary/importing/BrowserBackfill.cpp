#include "Tessary/importing/BrowserBackfill.h"

#include "Tessary/importing/ImportState.h"
#include "core/importers/browsers/BrowserHistory.h"
#include "core/records/privacy/Redactor.h"

#include <QSet>

namespace {

// How long a page is believed to stay open after its visit.
constexpr Seconds maxGap = 3 * secondsPerHour;

// All that a plan depends on in the store.
struct Input {
    TrackingRules rules;
    std::vector<Store::StoredSpan> spans;

    static Input load(const Store& store, Seconds since) {
        return {TrackingRules::load(store), store.bareSpans(BrowserHistory::browsers(), since)};
    }

    bool operator==(const Input& other) const {
        const auto same = [](const auto& a, const auto& b) { return a.id == b.id && a.span == b.span; };
        return rules == other.rules && std::ranges::equal(spans, other.spans, same);
    }
};

struct Plan {
    std::vector<Store::Replacement> replacements;
    QSet<QString> sites;
    Seconds placed = 0;
    bool safariFailed = false;
};

// Time on a hidden site goes back to what was known about it before.
void forgetPage(Span& piece, const Span& original) {
    piece.title = original.title;
    piece.url = piece.domain = std::nullopt;
}

Plan makePlan(const Input& input) {
    Plan plan;
    Redactor redactor(input.rules);
    std::map<QString, std::optional<std::vector<BrowserHistory::Visit>>> histories;
    for (const auto& [id, span] : input.spans) {
        // The spans are in order, so a browser's first one tells how far back its history is needed.
        const QString browser = span.bundleID.value_or(QString());
        if (!histories.contains(browser))
            histories[browser] = BrowserHistory::visits(browser, span.start - maxGap);
        const auto& visits = histories[browser];
        plan.safariFailed |= !visits && browser == BrowserHistory::safari;

        auto pieces = visits ? BrowserHistory::split(span, *visits, maxGap) : std::nullopt;
        if (!pieces)
            continue;
        for (Span& piece : *pieces) {
            if (input.rules.hidesDomain(piece.domain))
                forgetPage(piece, span);
            redactor.apply(piece);
            if (piece.domain && !piece.domain->isEmpty()) {
                plan.sites.insert(*piece.domain);
                plan.placed += std::trunc(piece.duration());
            }
        }
        plan.replacements.push_back({id, std::move(*pieces)});
    }
    return plan;
}

bool carryOut(const Plan& plan, Store& store) {
    using namespace ImportState;
    return store.replaceSpans(plan.replacements) && store.setMeta(backfill, done) &&
           store.setMeta(backfillHours, QString::number(truncated(plan.placed / secondsPerHour))) &&
           store.setMeta(backfillSites, QString::number(plan.sites.size())) &&
           store.setMeta(backfillSafari, plan.safariFailed ? noAccess : ok);
}

} // namespace

std::optional<int> BrowserBackfill::run(Store& store, Seconds since) {
    // Other writers wait during the transaction, so the plan is made before it, and again only if it went stale.
    const Input planned = Input::load(store, since);
    Plan plan = makePlan(planned);

    const bool isStored = store.transaction([&] {
        if (store.meta(ImportState::backfill) != ImportState::running)
            return false;
        if (const Input current = Input::load(store, since); current != planned)
            plan = makePlan(current);
        return carryOut(plan, store);
    });
    return isStored ? std::optional(static_cast<int>(plan.sites.size())) : std::nullopt;
}
