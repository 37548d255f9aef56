#include "Tessary/settings/first-run/ImportReportView.h"

#include "Tessary/looks/SkinStore.h"
#include "Tessary/main-window-lists/common/InstrumentSheet.h"
#include "Tessary/main-window-lists/common/RowIcon.h"
#include "Tessary/main-window-lists/common/TypeBar.h"
#include "Tessary/settings/first-run/Page.h"
#include "Tessary/widgets/Kit.h"
#include "Tessary/widgets/view/Accessibility.h"
#include "core/looks/SkinBackdrop.h"
#include "core/looks/drawings/SkinIcon.h"
#include "core/records/base/Clock.h"
#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"

namespace {

using Report = ImportReportModel::Report;

View loading(const Ink& ink) {
    return Column{{.spacing = 12, .align = Qt::AlignHCenter},
                  Spinner(Spinner::small, ink.sub()),
                  Text(L("Putting your days together…"), {.color = ink.sub()})}
        .fill();
}

View firstDay(const Ink& ink) {
    constexpr double iconSize = 96;
    return Column{{.spacing = 10},
                  Drawing::of(SkinIcon{ink.skin, iconSize}).size(iconSize, iconSize).padding({.left = -9, .bottom = 4}),
                  Text(L("Your first day starts now"),
                       {.size = 24, .weight = QFont::DemiBold, .color = ink.ink(), .lines = 2, .heading = true}),
                  Text(L("Velmora found no earlier records on this Mac, so it starts from today. Come back this "
                         "evening: your day will already have a shape."),
                       {.color = ink.sub(), .lines = TextStyle::anyLines})}
        .fill(Qt::AlignLeft);
}

View screenTime(const Report& report, const Calendar& calendar, const Ink& ink) {
    // "123:45" no longer reads as a length of time.
    const bool isLong = report.screens >= 100 * secondsPerHour;
    return Row{{.spacing = 10, .align = Qt::AlignBaseline},
               Text(isLong ? Fmt::duration(report.screens) : InstrumentSheet::hm(report.screens),
                    {.size = isLong ? 44.0 : 54.0, .weight = QFont::ExtraLight, .color = ink.ink()})
                   .fixed(),
               Text(L("on screens since %@", Fmt::date(report.since, "MMMd", calendar)),
                    {.size = 14, .color = ink.sub(), .lines = 2})};
}

View column(const QString& title, const std::vector<Detail::Item>& items, IconSource::Kind kind, const Report& report,
            const Ink& ink) {
    const auto row = [&](const Detail::Item& item) {
        return Row{{.spacing = 8},
                   RowIcon({kind, kind == IconSource::Kind::app ? item.id : item.name}, 18),
                   Text(item.name, {.color = ink.ink()}).fillWidth(),
                   Text(L("%@ a day", InstrumentSheet::hm(report.perDay(item.seconds))),
                        {.size = 11,
                         .color = ink.sub(),
                         .spoken = L("%@ a day", Fmt::spokenDuration(report.perDay(item.seconds)))})
                       .fixed()};
    };
    const Text heading(title, {.size = 12, .color = ink.sub(), .heading = true});
    if (items.empty())
        return heading.fillWidth();
    // A screen reader hears each entry as an item of a list named by the title, its name with its time.
    std::vector<LazyRow> rows;
    for (const Detail::Item& item : items) {
        const View made = row(item);
        rows.push_back({.id = item.id, .height = made.heightAt(0), .make = [made] { return made; }});
    }
    return Column{{.spacing = 9}, heading, LazyColumn(std::move(rows), 9, title)}.fillWidth();
}

View found(const Report& report, const Calendar& calendar, const Ink& ink) {
    const Text hint(L("Some sites and apps aren't sorted yet. Right-click one in the list to give it a type."),
                    {.size = 11, .color = ink.sub(), .lines = TextStyle::anyLines});
    return Column{{},
                  Text(L("Velmora found your last %d days", report.days), {.color = ink.sub(), .heading = true}),
                  screenTime(report, calendar, ink).padding({.top = 4}),
                  Text(report.sentence(),
                       {.size = 18, .weight = QFont::DemiBold, .color = ink.ink(), .lines = TextStyle::anyLines})
                      .padding({.top = 16}),
                  TypeBar(report.types, ink, 8).padding({.top = 18}),
                  Row{{.spacing = 28, .align = Qt::AlignTop},
                      column(L("Apps you use most"), report.apps, IconSource::Kind::app, report, ink),
                      column(L("Sites you visit most"), report.sites, IconSource::Kind::site, report, ink)}
                      .padding({.top = 26}),
                  report.isLargelyUnsorted() ? hint.padding({.top = 18}) : View()}
        .fill(Qt::AlignTop | Qt::AlignLeft);
}

} // namespace

ImportReportView::ImportReportView(const Store& store, const Clock& clock, Action finish, QWidget* parent)
    : ViewHost(parent), m_clock(clock), m_model(store, clock, true), m_finish(std::move(finish)),
      m_ink(SkinStore::shared().shown()) {
    connect(&m_model, &ImportReportModel::changed, this, [this] {
        refresh();
        // The page changes under the focused Continue, so a screen reader would not hear what was found.
        if (const auto& report = m_model.report(); !m_model.loading())
            Accessibility::announce(report && report->isWorthShowing()
                                        ? L("Velmora found your last %d days", report->days)
                                        : L("Your first day starts now"));
    });
    m_model.load();
}

View ImportReportView::body() {
    const auto& report = m_model.report();
    const View state = m_model.loading()                    ? loading(m_ink)
                       : report && report->isWorthShowing() ? found(*report, m_clock.calendar(), m_ink)
                                                            : firstDay(m_ink);
    const View footer = Row{{.spacing = 16},
                            Text(L("Everything stays on this Mac."), {.size = 11, .color = m_ink.sub()}).fillWidth(),
                            NextButton(L("Continue"), m_finish)};
    return Page(Column{{.spacing = 20}, state, footer}.padding(30))
        .background(Drawing::of(SkinBackdrop{m_ink.skin}))
        .scheme(Scheme::standard(m_ink.dark()));
}
