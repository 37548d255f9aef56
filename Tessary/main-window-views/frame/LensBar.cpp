#include "Tessary/main-window-views/frame/LensBar.h"

#include "Tessary/main-window-model/TodayModel.h"
#include "Tessary/main-window-views/PageWidth.h"
#include "Tessary/widgets/Kit.h"
#include "core/records/text/L.h"

namespace {

using Lens = TodayModel::Lens;

// Buttons reach past their text by this much, which leaves room for the focus ring.
constexpr double reach = 8;

View lensButton(TodayModel& model, const Ink& ink, Lens lens, const QString& name) {
    const bool current = model.place().lens() == lens;
    const auto content = [=](ButtonState state) {
        const TextStyle style{.size = 15,
                              .weight = current ? QFont::DemiBold : QFont::Normal,
                              .color = current || state.hovered ? ink.title() : ink.titleSub()};
        return Text(name, style)
            .fixed()
            .padding(0, 9)
            .overlay(current ? Capsule(ink.title()).height(2) : View(), Qt::AlignBottom)
            .padding(reach, 0);
    };
    return PlainButton(content, [&model, lens] { model.look(lens); },
                       {.selected = current, .role = ButtonRole::pageTab})
        .padding(-reach, 0);
}

View periodMenu(TodayModel& model, const Ink& ink) {
    const QStringList names{L("Day"), L("Week"), L("Month")};
    const int current = static_cast<int>(model.range());
    const View label = Row{{.spacing = 5},
                           Text(names[current], {.color = ink.title()}).fixed(),
                           Symbol(u"chevron.down"_s, {.size = 9, .weight = QFont::DemiBold, .color = ink.title()})}
                           .padding(reach, 5);
    const auto content = [=](ButtonState state) {
        return label.background(Fill(ink.skin.title().color(state.hovered ? 0.08 : 0), 6));
    };
    const auto pick = [&model](int index) { model.setRange(static_cast<TodayModel::Span_>(index)); };
    return PlainButton(content, {},
                       {.name = L("Range") + u", "_s + names[current], .menu = PopUp::menuOf(names, current, pick)})
        .padding(-reach, 0);
}

} // namespace

LensBar::LensBar(TodayModel& model, const Ink& ink)
    : View(PageWidth::centred(
               Row{{.spacing = 26},
                   // The tabs' list reaches past them as far as they reach past their text, or it would cut the
                   // first one's ring off.
                   Group(GroupRole::pageTabList, Row{{.spacing = 26},
                                                     lensButton(model, ink, Lens::overview, L("Overview")),
                                                     lensButton(model, ink, Lens::apps, L("Apps")),
                                                     lensButton(model, ink, Lens::websites, L("Websites")),
                                                     lensButton(model, ink, Lens::devices, model.deviceLabel())}
                                                     .padding(reach, 0))
                       .padding(-reach, 0),
                   Spacer{12},
                   model.place().onListTab() ? periodMenu(model, ink) : View()})
               .height(40)) {}
