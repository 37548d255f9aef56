#include "Tessary/settings/first-run/SkinStep.h"

#include "Tessary/looks/SkinPicker.h"
#include "Tessary/looks/SkinStore.h"
#include "Tessary/settings/first-run/Page.h"
#include "Tessary/widgets/Kit.h"
#include "core/records/text/L.h"

SkinStep::SkinStep(Action finish, QWidget* parent)
    : ViewHost(parent), m_finish(std::move(finish)), m_picker(new SkinPicker(SkinStore::shared(), 169, {}, this)) {}

View SkinStep::body() {
    return Page(
        Column{{},
               Text(L("Pick how your day looks"), {.size = 24, .weight = QFont::DemiBold, .lines = 2}),
               Text(L("Same days, same numbers, six ways to draw them. You can change it any time in Settings."),
                    {.color = Color::secondary, .lines = TextStyle::anyLines})
                   .padding({.top = 6}),
               Embed::fitted(m_picker).padding({.top = 26, .bottom = 24}).fill(Qt::AlignTop),
               Row{{}, Spacer{}, NextButton(L("Open Velmora"), m_finish)}}
            .padding(30));
}
