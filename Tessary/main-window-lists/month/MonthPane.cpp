#include "Tessary/main-window-lists/month/MonthPane.h"

#include "Tessary/main-window-lists/month/MonthGrid.h"
#include "Tessary/main-window-model/TodayModel.h"
#include "Tessary/widgets/Kit.h"
#include "core/looks/SkinBackdrop.h"
#include "core/records/text/L.h"

MonthPane::MonthPane(TodayModel& model, const Ink& ink) : Pane(model, ink) {
    connect(&model, &TodayModel::monthChanged, this, &ViewHost::refresh);
    connect(&model, &TodayModel::monthTypesChanged, this, &ViewHost::refresh);
}

View MonthPane::body() { return content().fill().background(Drawing::of(SkinBackdrop{ink().skin})); }

View MonthPane::content() const {
    TodayModel& month = model();
    if (month.monthRows().empty()) {
        if (month.loadingMonth())
            return Spinner();
        return EmptyState(L("Nothing this month yet"), u"calendar"_s, L("This month fills in as your days go by."));
    }
    const MonthGrid grid(
        {month.monthRows(), month.chapter(), month.monthTypes(), month.calendar(), month.clock().now()}, ink(),
        [&month](Seconds day) { month.select(day); });
    return ScrollView({}, grid.padding(28).frame({.maxWidth = 1200}).fillWidth(Qt::AlignHCenter));
}
