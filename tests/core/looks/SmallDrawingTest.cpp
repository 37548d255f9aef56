#include "core/looks/drawings/MenuGlyph.h"
#include "core/looks/drawings/MiniDay.h"
#include "core/looks/drawings/SkinIcon.h"
#include "core/looks/drawings/YearRuler.h"
#include "tests/core/looks/Pictures.h"

TEST(MiniDay, WaxesItsMoonFromTheRight) {
    const QColor dark(0x354158);
    const QColor lit(0xC6D0E0);
    const auto equator = [](double hours) {
        const QImage image = renderFigure(MiniDay{.day = dayAtScreens(0, hours), .skin = Skin::moon}, {100, 100});
        return std::array{image.pixelColor(8, 50), image.pixelColor(49, 50), image.pixelColor(50, 50),
                          image.pixelColor(91, 50)};
    };
    EXPECT_EQ(equator(1 / 60.0), (std::array{dark, dark, dark, dark}));
    EXPECT_EQ(equator(8), (std::array{dark, dark, lit, lit}));
    EXPECT_EQ(equator(20), (std::array{lit, lit, lit, lit}));
}

TEST(MiniDay, OfAMinuteAtScreensIsOnlyItsBaseline) {
    DayCurve day = dayAtScreens(0, 24);
    day.screens = 60;
    for (const Skin skin : {Skin::mountain, Skin::sea, Skin::desert, Skin::forest, Skin::stars})
        EXPECT_NEAR(paintIn(renderFigure(MiniDay{.day = day, .skin = skin}, {100, 40})), 16, 0.5);
}

TEST(MiniDay, TakesItsColourFromWhereItStandsAndPlantsMoreTreesWhenWide) {
    const Skin forest = Skin::forest;
    const auto at = [&](double width, int x, bool on, bool sky) {
        const MiniDay view{.day = dayAtScreens(0, 24), .skin = forest, .on = on, .sky = sky};
        return renderFigure(view, {width, 40}, 4).pixelColor(x, 40);
    };
    EXPECT_THAT(at(60, 10, false, false), looksLike(forest.bar().color()));
    EXPECT_THAT(at(60, 10, false, true), looksLike(forest.onSky().color()));
    EXPECT_THAT(at(61, 6, true, true), looksLike(forest.light().color()));
    EXPECT_EQ(at(61, 10, true, true).alpha(), 0);
}

TEST(MenuGlyph, IsOneTintAtItsOwnSizeInEveryLook) {
    const auto image = [](const MenuGlyph& glyph, double scale) {
        return renderFigure(glyph, {MenuGlyph::side, MenuGlyph::side}, scale);
    };
    std::vector<QImage> glyphs;
    for (const Skin skin : Skin::allCases()) {
        const QImage glyph = image(MenuGlyph{.skin = skin}, 2);
        EXPECT_EQ(glyph.size(), QSize(36, 36));
        EXPECT_GT(paintIn(glyph), 100);
        EXPECT_THAT(glyphs, testing::Not(testing::Contains(glyph)));
        glyphs.push_back(glyph);
        EXPECT_NEAR(paintIn(renderFigure(MenuGlyph{.skin = skin}, {90, 80}, 2)), paintIn(glyph), 1);
    }
    const QImage crescent = image(MenuGlyph{.skin = Skin::moon, .tint = Qt::white}, 1);
    EXPECT_EQ(crescent.pixelColor(13, 11), QColor(Qt::white));
    EXPECT_EQ(crescent.pixelColor(6, 7).alpha(), 0);
}

TEST(SkinIcon, StandsOnATileWithAShadowUnlessItIsFull) {
    const QImage tile = SkinIcon{.skin = Skin::forest, .size = 256}.image(2);
    EXPECT_EQ(tile.size(), QSize(512, 512));
    EXPECT_EQ(tile.pixelColor(55, 55).alpha(), 0);
    EXPECT_THAT(tile.pixelColor(256, 458), looksLike(Skin(Skin::forest).ground().color()));
    EXPECT_GT(tile.pixelColor(256, 466).alpha(), 2 * tile.pixelColor(256, 45).alpha());

    const QImage full = SkinIcon{.skin = Skin::forest, .size = 256, .full = true}.image(1);
    EXPECT_FALSE(full.hasAlphaChannel());
    EXPECT_THAT(full.pixelColor(0, 255), looksLike(Skin(Skin::forest).ground().color()));
}

TEST(SampleFigureSet, IsTwoMadeUpWeeks) {
    const FigureSet sample = FigureSet::sample();
    ASSERT_EQ(sample.history.size(), 14U);
    EXPECT_EQ(sample.day, sample.history.back());
    EXPECT_NEAR(sample.day.screens / secondsPerHour, 1 + 2.4 + 1.84 + 1.28 + 2.68, 1e-9);
    // The last day begins at 9:18, and the layers start their second cycle at 10:00.
    EXPECT_NEAR(sample.day.levels[55], 0.2, 1e-9);
    EXPECT_NEAR(sample.day.layers[2][58], 1, 1e-9);
    EXPECT_NEAR(sample.day.layers[0][60], 1, 1e-9);
}

TEST(YearRuler, FindsTheNearestDay) {
    EXPECT_EQ(YearRuler::index(500, 1000, 365), 182);
    EXPECT_EQ(YearRuler::index(1000, 1000, 365), 364);
    EXPECT_EQ(YearRuler::index(-5, 1000, 365), 0);
    EXPECT_EQ(YearRuler::index(NAN, 0, 365), 0);
    EXPECT_EQ(YearRuler::index(5, 1000, 0), -1);
}

TEST(YearRuler, DrawsABarForEachDay) {
    const Skin skin = Skin::sea;
    YearRuler ruler{.year = {.count = 5, .screens = {0, 20 * 3600, 8 * 3600, 0, 60}},
                    .t = skin,
                    .selected = 3,
                    .today = 4,
                    .hover = 3};
    const auto column = [&](int day) { return renderFigure(ruler, {50, 100}).copy(10 * day, 0, 10, 74); };
    EXPECT_NEAR(paintIn(column(0)), 0.8 * 5 * 0.2, 0.1);
    EXPECT_NEAR(paintIn(column(1)), 1.8 * 71 * 0.9, 2);
    EXPECT_NEAR(paintIn(column(2)), 1.8 * 38 * 0.9, 2);
    EXPECT_THAT(column(3).pixelColor(5, 71), looksLike(skin.light().color()));
    EXPECT_NEAR(paintIn(column(4)), 0.8 * 5 * 0.11, 0.1);
    ruler.hover = 2;
    EXPECT_THAT(column(2).pixelColor(5, 60), looksLike(skin.ink().color()));
}
