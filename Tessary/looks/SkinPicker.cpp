#include "Tessary/looks/SkinPicker.h"

#include "Tessary/looks/SkinStore.h"
#include "Tessary/widgets/Kit.h"
#include "core/looks/drawings/SkinThumb.h"
#include "core/looks/surface/DrawingSurface.h"
#include "core/looks/surface/Paths.h"

#include <span>

namespace {

constexpr double cornerRadius = 10;
// Between a card's content and its focus ring.
constexpr double ringGap = 6;

View thumbnail(SkinThumb thumb, double width, bool selected) {
    const auto draw = [thumb = std::move(thumb)](QPainter& painter, const QRectF& frame) {
        DrawingSurface surface(painter, frame);
        surface.layer({.clip = {roundedPath(surface.rect(), cornerRadius)}},
                      [&](DrawingSurface& layer) { thumb.draw(layer.painter(), layer.rect()); });
    };
    const View border =
        selected ? Border(Color::accent, cornerRadius, 2.5) : Border(Color(Color::primary).opacity(0.14), cornerRadius);
    return Drawing(draw).size(width, std::round(0.6 * width)).overlay(border);
}

} // namespace

SkinPicker::SkinPicker(SkinStore& skins, int width, Action picked, QWidget* parent)
    : ViewHost(parent), m_skins(skins), m_cardWidth(width), m_picked(std::move(picked)) {
    connect(&skins, &SkinStore::changed, this, &SkinPicker::refresh);
    connect(&skins, &SkinStore::figureChanged, this, &SkinPicker::refresh);
}

View SkinPicker::body() {
    constexpr auto looks = Skin::allCases();
    const auto row = [this](std::span<const Skin> skins) {
        return Row{{.spacing = 16, .align = Qt::AlignTop}, ForEach(skins, [this](Skin skin) { return card(skin); })};
    };
    return Column{{.spacing = 18}, row(std::span(looks).first(3)), row(std::span(looks).last(3))};
}

View SkinPicker::card(Skin skin) const {
    const bool selected = skin == m_skins.shown();
    const SkinThumb thumb{.skin = skin, .set = m_skins.figure() ? *m_skins.figure() : FigureSet::sample()};
    const View label = Column{{.spacing = 8},
                              thumbnail(thumb, m_cardWidth - 2 * ringGap, selected),
                              Row{{.spacing = 5},
                                  Text(skin.name(), {.size = 13, .weight = QFont::DemiBold}),
                                  Spacer{4},
                                  selected ? Symbol(u"checkmark.circle.fill"_s, {.color = Color::accent}) : View()},
                              Text(skin.tagline(), TextStyle::caption())};

    // Picking may close the window that holds the picker, so the action keeps what it needs.
    const auto pick = [&skins = m_skins, picked = m_picked, skin] {
        skins.pick(skin);
        if (picked)
            picked();
    };
    // The ring keeps clear of the picture and the caption, which would otherwise reach out to the card's edges.
    return PlainButton(label.padding(ringGap).width(m_cardWidth, Qt::AlignLeft), pick,
                       {.name = skin.name(),
                        .description = skin.tagline(),
                        .selected = selected,
                        .cornerRadius = cornerRadius + ringGap,
                        .role = ButtonRole::radio});
}
