#include "Tessary/self-tests/render/Screens.h"

#include "Tessary/self-tests/render/SettingsScreens.h"
#include "Tessary/shell/windows/AboutView.h"
#include "Tessary/widgets/Kit.h"
#include "core/analytics/TessaryInfo.h"
#include "core/looks/drawings/MenuGlyph.h"
#include "core/looks/drawings/SkinIcon.h"
#include "core/records/base/Configuration.h"

#include <QPainter>

namespace {

View enlargedGlyph(Skin skin) {
    return Drawing([skin](QPainter& painter, const QRectF& rect) {
               painter.translate(rect.center());
               painter.scale(4, 4);
               MenuGlyph{skin}.draw(painter,
                                    QRectF(-rect.width() / 2, -rect.height() / 2, rect.width(), rect.height()));
           })
        .size(90, 80);
}

View glyphSheet() {
    const auto glyph = [](Skin skin) { return Drawing::of(MenuGlyph{skin}).size(MenuGlyph::side, MenuGlyph::side); };
    Views icons;
    for (const Skin skin : Skin::allCases()) {
        for (const double size : {160.0, 32.0})
            icons.push_back(Drawing::of(SkinIcon{.skin = skin, .size = size}).size(size, size));
    }
    return Column{{.spacing = 20, .align = Qt::AlignHCenter},
                  Row{{.spacing = 30}, ForEach(Skin::allCases(), glyph), ForEach(Skin::allCases(), enlargedGlyph)},
                  Row{{.spacing = 20}, icons}}
        .frame({.minWidth = 0, .maxWidth = unlimited, .fillsHeight = true})
        .background(Fill(Qt::white));
}

QWidget* about(const SelfTest& test, Store&) {
    return new ViewHost([info = TessaryInfo(Configuration::load(test.settings))] { return AboutView(info); });
}

QWidget* glyphs(const SelfTest&, Store&) { return new ViewHost(glyphSheet); }

} // namespace

std::span<const RenderedScreen> RenderedScreen::all() {
    static const std::vector<RenderedScreen> table{
        {u"about"_s, {320, 380}, about},

        {u"settings"_s, {620, 560}, SettingsScreens::settings},
        {u"tracking"_s, {620, 640}, SettingsScreens::tracking},
        {u"sources"_s, {600, 480}, SettingsScreens::sources},
        {u"look"_s, {620, 560}, SettingsScreens::look},
        {u"skinstep"_s, {600, 620}, SettingsScreens::skinStep},
        {u"glyphs"_s, {1380, 340}, glyphs},
        {u"report"_s, {600, 640}, SettingsScreens::report},
        {u"onboarding"_s, {600, 760}, SettingsScreens::onboarding},
    };
    return table;
}
