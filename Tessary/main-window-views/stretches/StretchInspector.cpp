#include "Tessary/main-window-views/stretches/StretchInspector.h"

#include "Tessary/main-window-lists/common/InstrumentSheet.h"
#include "Tessary/main-window-lists/common/RowIcon.h"
#include "Tessary/main-window-views/stretches/MomentStrip.h"
#include "Tessary/main-window-views/stretches/Stretches.h"
#include "Tessary/widgets/Kit.h"
#include "core/records/privacy/TrackingRules.h"
#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"

namespace {

using InstrumentSheet::hm;

constexpr int itemsShown = 5;
constexpr int childrenShown = 3;
constexpr double narrowestGroup = 260;

View figures(const Loads::Focus& focus, std::size_t moments, const Ink& ink) {
    const auto figure = [&](const QString& value, const QString& label, const QString& spoken = {}) -> View {
        return Readable(Column{{.spacing = 2},
                               Text(value, {.size = 20, .weight = QFont::Light, .color = ink.ink(), .spoken = spoken}),
                               Text(label, {.size = 11, .color = ink.sub()})});
    };
    const Seconds active = focus.detail.total;
    const bool hasInput = focus.keys > 0 || focus.clicks > 0;
    return Row{
        {.spacing = 22},
        figure(hm(active), L("active"), Fmt::spokenDuration(active)),
        figure(hm(focus.end - focus.start), L("from first to last"), Fmt::spokenDuration(focus.end - focus.start)),
        hasInput ? figure(Fmt::integer(focus.keys), L("keystrokes")) : View(),
        hasInput ? figure(Fmt::integer(focus.clicks), L("clicks")) : View(),
        active > 0 ? figure(Fmt::number(Stretches::switchesPerHour(moments, active), 0), L("switches an hour"))
                   : View()};
}

View childLine(const Detail::Item& child, IconSource::Kind icon, const Ink& ink) {
    return Row{{.spacing = 8},
               RowIcon({icon}, 12).padding({.left = 22}),
               Text(child.name, {.size = 11.5, .color = ink.sub(), .elide = Qt::ElideMiddle}).fillWidth(),
               Text(hm(child.seconds), {.size = 11, .color = ink.sub()}).fixed()}
        .height(19);
}

View itemLines(const Detail::Item& item, const IconSource& icon, IconSource::Kind childIcon, const View& colorBar,
               const Ink& ink) {
    Views children;
    for (const Detail::Item& child : item.children) {
        if (child.seconds >= secondsPerMinute && std::ssize(children) < childrenShown)
            children.push_back(childLine(child, childIcon, ink));
    }
    const View line = Row{{.spacing = 8},
                          RowIcon(icon, 16),
                          colorBar,
                          Text(item.name, {.size = 12.5, .color = ink.ink(), .elide = Qt::ElideMiddle}).fillWidth(),
                          Text(hm(item.seconds), {.size = 11, .color = ink.ink()}).fixed().opacity(0.85)};
    return Column{{}, line.height(24), children};
}

View group(const QString& title, const Views& items, const Ink& ink) {
    return Column{{},
                  Text(title, {.size = 11, .color = ink.sub()}).padding({.bottom = 6}),
                  items.empty() ? Text(L("Nothing recorded"), {.size = 12, .color = ink.sub()}).opacity(0.7) : View(),
                  items}
        .frame(
            {.minWidth = narrowestGroup, .idealWidth = narrowestGroup, .maxWidth = unlimited, .align = Qt::AlignLeft});
}

View applications(const Detail& detail, const AppPalette& palette, const Ink& ink) {
    Views items;
    for (const Detail::Item& app : detail.apps) {
        if (app.name != TrackingRules::hiddenName && std::ssize(items) < itemsShown) {
            const View colorBar = Fill(palette.color(app.id), 1).size(3, 12);
            items.push_back(itemLines(app, IconSource::app(app.id), IconSource::Kind::window, colorBar, ink));
        }
    }
    return group(L("Apps and windows"), items, ink);
}

View websites(const Detail& detail, const Ink& ink) {
    Views items;
    for (const Detail::Item& site : detail.sites) {
        if (std::ssize(items) < itemsShown)
            items.push_back(itemLines(site, IconSource::site(site.name), IconSource::Kind::page, {}, ink));
    }
    return group(L("Websites and pages"), items, ink);
}

View panel(const Loads::Focus& focus, const Ink& ink, const Calendar& calendar) {
    const std::vector<Span> moments = Stretches::moments(focus.spans);
    const AppPalette palette(focus.detail.apps, ink.skin);
    const View apps = applications(focus.detail, palette, ink);
    const View sites = websites(focus.detail, ink);
    return Column{
        {.spacing = 14},
        figures(focus, moments.size(), ink),
        MomentStrip({{focus.start, focus.end}, moments, palette, calendar}, ink),
        FirstThatFits(Row{{.spacing = 30, .align = Qt::AlignTop}, apps, sites}, Column{{.spacing = 16}, apps, sites})};
}

} // namespace

StretchInspector::StretchInspector(const Loads::Focus& focus, const Ink& ink, const Calendar& calendar)
    : View(panel(focus, ink, calendar)) {}
