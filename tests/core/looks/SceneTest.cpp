#include "core/looks/scene/Scene.h"

#include "core/looks/scene/Clouds.h"
#include "core/looks/scene/Dune.h"
#include "core/looks/scene/TimeRuler.h"
#include "core/looks/scene/Trees.h"
#include "tests/core/looks/Pictures.h"

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Fifty pixels to the hour, with the baseline at 300.
constexpr QSizeF canvas(1200, 400);

SceneView sceneOf(const DayCurve& day, Skin skin) { return {.f = {.day = day}, .t = skin, .floor = 100, .amp = 250}; }

} // namespace

TEST(Scene, TakesItsMeasuresFromItsSize) {
    EXPECT_EQ(SceneView::edge(1000, 36), 36);
    EXPECT_EQ(SceneView::edge(1600, 36), 136);

    SceneView view{.floor = 100};
    for (const auto& [width, unit] : {std::pair{601.0, 1.0}, {600.0, 0.8}, {261.0, 0.8}, {260.0, 0.5}}) {
        EXPECT_EQ(Scene(view, {width, 300}).pen.unit, unit);
        EXPECT_EQ(Scene(view, {width, 300}).pen.big, unit == 1);
    }
    EXPECT_EQ(Scene(view, {900, 300.5}).pen.base, 201);
    EXPECT_EQ(Scene(view, {900, 300.4}).pen.base, 200);
    view.unit = 1;
    EXPECT_FALSE(Scene(view, {900, 300}).pen.big);
}

TEST(Scene, BeginsWithTheEveningBefore) {
    SceneView view = sceneOf(dayAtScreens(23, 24), Skin::sea);
    view.f.history = {view.f.day};
    EXPECT_EQ(Scene(view, canvas).day.raw[11], 0);

    view.f.history = {dayAtScreens(23, 24, 1), view.f.day};
    const Scene scene(view, canvas);
    EXPECT_THAT((std::array{scene.day.raw[11], scene.middle.raw[11], scene.top.raw[11]}), ElementsAre(1, 1, 0));
    EXPECT_THAT((std::array{scene.day.raw[5], scene.top.raw[155], scene.day.raw[156]}), ElementsAre(0, 1, 0));
}

TEST(Scene, OfADayInProgressEbbsAwayUnderItsSun) {
    SceneView view = sceneOf(dayAtScreens(0, 24), Skin::forest);
    view.f.usual = view.f.day.levels;
    EXPECT_FALSE(Scene(view, canvas).sunHour);

    view.f.day.until = 13.5;
    const Scene scene(view, canvas);
    EXPECT_EQ(scene.sunHour, 13.5);
    EXPECT_NEAR(scene.day.shaped[93], 1, 1e-9);
    EXPECT_NEAR(scene.day.shaped[96], std::exp(-1), 1e-9);
    EXPECT_THAT(scene.usual, Each(testing::DoubleNear(1, 1e-9)));
}

TEST(Scene, GivesADuneItsLongSlopeBeforeTheCrest) {
    const SceneView view = sceneOf(dayAtScreens(12, 13), Skin::desert);
    const WideCurve dune = Scene(view, canvas).day.shaped;
    EXPECT_GT(dune[84 - 9], 5 * dune[89 + 9]);
}

TEST(Scene, NamesTheThreeLongestStretchesThatLieApart) {
    SceneView view = sceneOf(dayAtScreens(9, 11), Skin::stars);
    view.f.marks = {{0, 1, u"night"_s},
                    {9, 11, u"longest"_s},
                    {11.25, 12.75, u"too near"_s},
                    {13.5, 14.5, u"afternoon"_s},
                    {20, 21, u"one more"_s}};
    const std::vector<Scene::Label> labels = Scene(view, canvas).labels();
    ASSERT_EQ(labels.size(), 3U);
    EXPECT_THAT((std::array{labels[0].mark.name, labels[1].mark.name, labels[2].mark.name}),
                ElementsAre("longest", "night", "afternoon"));
    EXPECT_NEAR(labels[0].centre.x(), 500, 5);
    EXPECT_EQ(labels[1].centre, QPointF(40, 55));
}

// Under the stars every label stands at the same height.
TEST(Scene, LeavesUnnamedAStretchWhoseLabelWouldRunIntoALongerOnes) {
    SceneView view = sceneOf({}, Skin::stars);
    view.f.marks = {{9, 11, u"Visual Studio Code"_s}, {12.5, 14.1, u"calendar.google.com"_s}, {18, 19, u"Slack"_s}};
    const auto namesAt = [&](double width) {
        QStringList names;
        for (const Scene::Label& label : Scene(view, {width, 400}).labels())
            names.append(label.mark.name);
        return names;
    };
    EXPECT_THAT(namesAt(1200), ElementsAre("Visual Studio Code", "calendar.google.com", "Slack"));
    EXPECT_THAT(namesAt(700), ElementsAre("Visual Studio Code", "Slack"));
}

TEST(Scene, SlopesOutToTheSidesOfAVeryWideWindow) {
    SceneView view = sceneOf({}, Skin::sea);
    view.f.usual.assign(DayCurve::n, 1);
    const Scene scene(view, {2400, 400});
    const QPolygonF outline = scene.pen.outline(scene.usual, 1);
    EXPECT_LE(outline.first().x(), 0);
    EXPECT_GE(outline.last().x(), 2400);
    EXPECT_GT(outline.first().y(), 299);
}

TEST(Scene, NestsItsLayersUnderTheSun) {
    SceneView view = sceneOf(dayAtScreens(0, 12, 0), Skin::mountain);
    const QColor leisure = renderFigure(view, canvas).pixelColor(300, 145);
    view.f.day = dayAtScreens(0, 12, 2);
    view.sunAt = 20;
    const QImage image = renderFigure(view, canvas);
    EXPECT_THAT(image.pixelColor(300, 145), looksLike(view.t.parts()[0].color()));
    EXPECT_GT(leisure.red(), 180);
    EXPECT_THAT(image.pixelColor(1000, 135), looksLike(view.t.light().color()));
    EXPECT_THAT(image.pixelColor(300, 300), looksLike(view.t.ground().color(), 0));
}

// The expected places were worked out separately from the generator's sequence. They differ as soon as a draw is added,
// dropped or moved, and a person's landscapes would change with them.
TEST(Scatter, PlantsTheSameTreesAndDrawsEvenForBarePlaces) {
    const ScenePen pen{.f = {}, .base = 200, .amp = 100, .big = true, .band = {0, 1440}};
    const WideCurve curve{0.049, 0, 0, 0, 0.4, 0, 0.4, 0};
    const std::vector<Tree> trees = plantTrees(pen, curve, curve, 1, 3);
    ASSERT_EQ(trees.size(), 2U);
    EXPECT_NEAR(trees[1].x, -55.0398, 1e-4);
    EXPECT_NEAR(trees[1].height, 38.2193, 1e-4);
    EXPECT_NEAR(trees[1].halfWidth, 12.5366, 1e-4);

    EXPECT_EQ((Tree{.height = 40, .halfWidth = 5}.tiers()), 7);
    EXPECT_EQ((Tree{.height = 10, .halfWidth = 8}.tiers()), 3);
    EXPECT_EQ((Tree{.height = 200, .halfWidth = 0}.tiers()), 9);
}

TEST(Scatter, BillowsTheSamePuffsAndNoneAlongTheGround) {
    const ScenePen pen{.f = {}, .base = 200, .amp = 100};
    const std::vector<Puff> puffs = puffsAlong(pen, {{0, 185}, {20, 185}, {30, 185}}, 4);
    ASSERT_EQ(puffs.size(), 3U);
    EXPECT_NEAR(puffs[2].centre.x(), 28.0522, 1e-4);
    EXPECT_NEAR(puffs[2].centre.y(), 188.7530, 1e-4);
    EXPECT_NEAR(puffs[2].radius, 8.9356, 1e-4);
    EXPECT_THAT(puffsAlong(pen, {{0, 194}, {500, 194}}, 4), IsEmpty());
}

TEST(Scatter, PlacesTheSameStars) {
    const QImage image = renderFigure(sceneOf(dayAtScreens(12, 12.05), Skin::stars), canvas, 2);
    for (const QPointF star : {QPointF(600.1, 176.0), QPointF(603.4, 168.9), QPointF(602.1, 171.6)})
        EXPECT_GT(image.pixelColor((star * 2).toPoint()).red(), 130);
    EXPECT_LT(image.pixelColor(1210, 352).red(), 60);
}

TEST(Dune, ShadesOnlyHighCrestsWithADeepFall) {
    EXPECT_THAT(leeSides({0, 0.5, 0.45, 0.4, 0.6, 0.6, 0.1}), ElementsAre(LeeSide{1, 3}, LeeSide{5, 6}));
    EXPECT_THAT(leeSides({0, 0.5, 0.45, 0.5}), IsEmpty());
    EXPECT_THAT(leeSides({0, 0.1, 0}), IsEmpty());
    EXPECT_THAT(leeSides({1, 0}), IsEmpty());
}

TEST(TimeRuler, MarksScreenTimeAndDimsTheFuture) {
    DayCurve day;
    std::ranges::copy(std::array{0.2, 0.4, 0.4}, day.levels.begin() + 6);
    const auto wide = TimeRuler{day, {0, 501}, 3}.bars();
    ASSERT_EQ(wide.size(), 144U);
    EXPECT_EQ(wide[6], (TimeRuler::Bar{1, 1, 10, 0.32}));
    EXPECT_EQ(wide[7], (TimeRuler::Bar{7 / 6.0, 1.6, 7, 0.95}));
    EXPECT_EQ(wide[18], (TimeRuler::Bar{3, 1, 13, 0.32}));
    EXPECT_EQ(wide[19].opacity, 0.16);

    const auto narrow = TimeRuler{day, {0, 500}}.bars();
    ASSERT_EQ(narrow.size(), 48U);
    EXPECT_EQ(narrow[2], (TimeRuler::Bar{1, 1.6, 10, 0.95}));
    EXPECT_EQ(narrow[47].opacity, 0.32);
}

TEST(TimeRuler, MakesRoomForTheClockAndLabelsOnlyTheNightsSleep) {
    DayCurve day;
    EXPECT_THAT((TimeRuler{day, {0, 900}, 13}.labelledHours()), ElementsAre(0, 3, 6, 9, 15, 18, 21, 24));
    EXPECT_THAT((TimeRuler{day, {0, 500}, 16.5}.labelledHours()), ElementsAre(0, 6, 12, 24));

    day.asleep = 26100;
    day.sleep = {{0, 7.25}, {23.1, 24}};
    EXPECT_EQ((TimeRuler{day, {0, 900}}.sleepLabelHour()), 3.625);
    EXPECT_FALSE((TimeRuler{day, {0, 500}}.sleepLabelHour()));
    day.sleep = {{22.5, 24}};
    EXPECT_FALSE((TimeRuler{day, {0, 900}}.sleepLabelHour()));
}

// In Berlin the clocks went forward on 29 March 2026 at 02:00, and back on 25 October at 03:00.
TEST(TimeRuler, NamesTheHoursByTheClockOnTheWallOnTheDaysTheClocksChange) {
    const Calendar berlin(QTimeZone("Europe/Berlin"));
    DayCurve spring;
    spring.start = berlin.instant(QDate(2026, 3, 29));
    const TimeRuler shorter{.day = spring, .band = {0, 900}, .now = 14.5, .calendar = berlin};
    EXPECT_EQ(shorter.clock(1.5), 1.5);
    EXPECT_EQ(shorter.clock(14.5), 15.5);
    EXPECT_EQ(shorter.at(3), 2);
    EXPECT_EQ(shorter.at(24), 23);
    EXPECT_THAT(shorter.labelledHours(), ElementsAre(0, 3, 6, 9, 12, 18, 21, 24));
    EXPECT_EQ(shorter.bars()[12].height, 13);
    EXPECT_EQ(shorter.bars()[18].height, 10);

    DayCurve autumn;
    autumn.start = berlin.instant(QDate(2026, 10, 25));
    const TimeRuler longer{.day = autumn, .band = {0, 900}, .calendar = berlin};
    EXPECT_EQ(longer.clock(2.5), 2.5);
    EXPECT_EQ(longer.clock(3.5), 2.5);
    EXPECT_EQ(longer.at(6), 7);
    // Midnight comes after the drawing's 24 hours.
    EXPECT_THAT(longer.labelledHours(), ElementsAre(0, 3, 6, 9, 12, 15, 18, 21));
}

TEST(TimeRuler, StandsBelowTheSwellAtSea) {
    for (const auto& [skin, top] : {std::pair<Skin, int>{Skin::moon, 316}, {Skin::sea, 342}}) {
        SceneView view = sceneOf({}, skin);
        view.axis = true;
        view.sunAt = 9;
        const QImage image = renderFigure(view, canvas);
        EXPECT_THAT(image.pixelColor(450, top + 14), looksLike(skin.light().color(), 30));
        EXPECT_LT(image.pixelColor(450, top - 8).red(), 60);
    }
}
