#include "Tessary/main-window-lists/items/views/Listing.h"

#include "Tessary/main-window-lists/charts/Tracks.h"
#include "Tessary/main-window-model/TodayModel.h"
#include "Tessary/widgets/view/CrossFade.h"
#include "core/records/privacy/TrackingRules.h"
#include "core/records/text/L.h"

Listing::Listing(std::shared_ptr<const ItemIndex> index, ListState& state, TodayModel& model, RulesKeeper& rules,
                 const Ink& ink, QWidget& pane)
    : index(std::move(index)), pane(pane), state(state), model(model), commands(kind(), model, rules), ink(ink),
      rows(this->index->rows(state.query)), inSpan(scoped(rows, state.span)), sections(groups(inSpan)),
      total(totalOf(inSpan)) {}

QString Listing::title() const {
    if (state.span)
        return clock().span(*state.span);
    switch (model.range()) {
    case TodayModel::Span_::day: break;
    case TodayModel::Span_::week: return L("This week");
    case TodayModel::Span_::month: return L("This month");
    }
    return L("This day");
}

IconSource Listing::icon(const ItemRow& row) const {
    switch (kind()) {
    case ListKind::apps: break;
    case ListKind::websites: return IconSource::site(row.item->name);
    case ListKind::devices: return IconSource::phone(ruleKey(kind(), row.id()));
    }
    return row.item->name == TrackingRules::hiddenName ? IconSource{IconSource::Kind::hidden}
                                                       : IconSource::app(row.id());
}

View Listing::chart(BarStacks stacks, double height, int grid, bool baseline) const {
    const Seconds cap = clock().cap(stacks);
    return TrackBars(std::move(stacks), ink,
                     {.cap = cap, .height = height, .range = state.span, .baseline = baseline, .grid = grid});
}

View Listing::chart(const ItemRow& row, double height, int grid) const {
    return chart(plainStacks(row.item->buckets, ink.tag(row.tag())), height, grid);
}

Action Listing::fading(Action change) const {
    return [&pane = pane, change = std::move(change)] {
        crossFade(pane, std::chrono::milliseconds(150));
        change();
    };
}
