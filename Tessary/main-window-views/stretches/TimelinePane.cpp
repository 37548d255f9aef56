#include "Tessary/main-window-views/stretches/TimelinePane.h"

#include "Tessary/main-window-model/TodayModel.h"
#include "Tessary/main-window-views/stretches/DayBar.h"
#include "Tessary/main-window-views/stretches/StretchList.h"
#include "Tessary/widgets/Kit.h"
#include "Tessary/widgets/content/Disclosure.h"
#include "Tessary/widgets/view/CrossFade.h"
#include "core/looks/SkinBackdrop.h"
#include "core/records/text/L.h"

TimelinePane::TimelinePane(TodayModel& model, const Ink& ink) : Pane(model, ink) {
    connect(&model, &TodayModel::detailChanged, this, &ViewHost::refresh);
    connect(&model, &TodayModel::focusChanged, this, [this] {
        crossFade(*this, Disclosure::duration);
        refresh();
    });
}

View TimelinePane::body() { return content().fill().background(Drawing::of(SkinBackdrop{ink().skin})); }

View TimelinePane::content() {
    const Detail* detail = Stretches::dayDetail(model());
    if (!detail)
        return Spinner();
    if (detail->stretches.empty()) {
        return EmptyState(L("No stretches this day"), u"list.bullet.below.rectangle"_s,
                          L("Each time you sit down at this Mac for five minutes or more shows up here."));
    }

    const DayBar bar({detail->stretches, model().loadedRange().start, model().calendar(), model().focusStart()}, ink(),
                     [this](const Detail::Stretch& stretch) { model().toggleFocus(stretch); });
    return Column{{},
                  bar.height(70).padding(20, 14),
                  Hairline(ink().hair()),
                  ScrollView({}, StretchList(model(), ink(), 0).padding(24, 18)),
                  footer(detail->stretches.size())};
}

View TimelinePane::footer(std::size_t stretches) const {
    const TextStyle style{.size = 11, .color = Color::secondary};
    return Row{{.spacing = 14},
               Text(L("%d stretches", stretches), style),
               Row{{.spacing = 5},
                   Fill(ink().run()).size(10, 3),
                   Text(L("Unbroken: 45 minutes or more with few app switches"), style)},
               Spacer{}}
        .padding(14, 6)
        .background(Fill(ink().face()));
}
