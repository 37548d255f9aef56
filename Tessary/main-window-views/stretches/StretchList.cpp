#include "Tessary/main-window-views/stretches/StretchList.h"

#include "Tessary/main-window-lists/common/HoverButton.h"
#include "Tessary/main-window-lists/common/InstrumentSheet.h"
#include "Tessary/main-window-lists/common/RowIcon.h"
#include "Tessary/main-window-model/TodayModel.h"
#include "Tessary/main-window-views/SectionHead.h"
#include "Tessary/main-window-views/stretches/StretchInspector.h"
#include "Tessary/main-window-views/stretches/Stretches.h"
#include "Tessary/widgets/Kit.h"
#include "Tessary/widgets/content/Disclosure.h"
#include "core/records/base/Lists.h"
#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"

namespace {

constexpr std::size_t namesShown = 3;
constexpr double blockInset = 10;
constexpr double cornerRadius = 8;

// A name that is not an application's is a site's.
View topName(const QString& name, const Detail& detail, const Ink& ink) {
    const auto app = std::ranges::find(detail.apps, name, &Detail::Item::name);
    return Row{{.spacing = 5},
               RowIcon(app == detail.apps.end() ? IconSource::site(name) : IconSource::app(app->id), 15),
               Text(name, {.size = 12, .color = ink.ink()})};
}

View summary(const Detail::Stretch& stretch, bool open, const Detail& detail, const Calendar& calendar,
             const Ink& ink) {
    const auto top = atMost(namesShown, stretch.top);
    const Views names = ForEach(top, [&](const Detail::NameTotal& entry) { return topName(entry.name, detail, ink); });
    return Row{{.spacing = 12},
               Disclosure(open, {.size = 9, .weight = QFont::DemiBold, .color = ink.sub()}),
               Text(Stretches::clockRange(stretch.start, stretch.end, calendar), {.size = 12, .color = ink.ink()})
                   .opacity(0.85)
                   .width(96, Qt::AlignLeft),
               Row{{.spacing = 6}, names}.fillWidth(),
               stretch.switches > 0 ? Text(L("%d switches", stretch.switches), {.size = 11, .color = ink.sub()}).fixed()
                                    : View(),
               Text(InstrumentSheet::hm(stretch.active),
                    {.size = 12, .color = ink.ink(), .spoken = Fmt::spokenDuration(stretch.active)})
                   .width(42, Qt::AlignRight)}
        .height(34);
}

View inspector(const TodayModel& model, const Detail::Stretch& stretch, const Ink& ink) {
    const std::optional<TodayModel::Focus>& focus = model.focus();
    if (!focus || focus->start != stretch.start)
        return Spinner(Spinner::small).fillWidth(Qt::AlignCenter).height(60);
    return StretchInspector(*focus, ink, model.calendar()).padding({.top = 6, .bottom = 14});
}

View block(TodayModel& model, const Detail::Stretch& stretch, const Detail& detail, const Ink& ink) {
    const bool open = model.focusStart() == stretch.start;
    const HoverButton row(summary(stretch, open, detail, model.calendar(), ink), ink,
                          {.left = blockInset, .right = blockInset}, [&model, stretch] { model.toggleFocus(stretch); },
                          {.expanded = open, .cornerRadius = cornerRadius});
    return Column{{}, row, open ? inspector(model, stretch, ink) : View()}
        .padding(blockInset, 0)
        .background(open ? Fill(ink.raised(), cornerRadius) : View())
        .id(StretchList::rowID(stretch.start));
}

View listOf(TodayModel& model, const Ink& ink, Seconds minActive) {
    const Detail* detail = Stretches::dayDetail(model);
    const Stretches::List stretches = detail ? Stretches::listed(*detail, minActive) : Stretches::List();
    const QColor faint = ink.skin.sub().color(0.7);

    View hint;
    View status;
    if (!detail)
        status = Spinner(Spinner::small);
    else if (stretches.empty())
        status = Text(L("Nothing recorded"), {.size = 12, .color = faint});
    else
        hint = Text(L("Click one to see every window and page in it"), {.size = 11, .color = faint});

    return Column{
        {},
        Row{{.align = Qt::AlignBaseline}, SectionTitle(L("Stretches"), ink), Spacer{8}, hint}.padding({.bottom = 8}),
        status.fillWidth(Qt::AlignCenter).height(30),
        ForEach(stretches, [&](const Detail::Stretch& stretch) { return block(model, stretch, *detail, ink); })};
}

} // namespace

StretchList::StretchList(TodayModel& model, const Ink& ink, Seconds minActive) : View(listOf(model, ink, minActive)) {}

QString StretchList::rowID(Seconds start) { return u"stretch "_s + QString::number(start, 'f', 3); }
