#include "core/looks/drawings/LongView.h"
#include "core/looks/drawings/MiniDay.h"
#include "core/looks/drawings/SceneView.h"
#include "core/looks/drawings/SkinIcon.h"
#include "core/looks/drawings/SkinThumb.h"
#include "core/looks/drawings/YearRuler.h"
#include "tests/core/looks/Pictures.h"

#include <QPainter>

namespace {

class EveryLook : public testing::TestWithParam<Skin> {
protected:
    static SceneView scene(const FigureSet& figure, double amp = 120) {
        return {.f = figure, .t = GetParam(), .floor = 61, .amp = amp, .labels = true, .axis = true, .inset = 36};
    }

    // Every drawing, one over the other, into a frame that may be smaller than the image.
    static QImage everything(const FigureSet& figure, QSizeF size, double amp = 120) {
        return renderImage({700, 260}, 1, [&](QPainter& painter, const QRectF&) {
            const Skin skin = GetParam();
            const QRectF frame({}, size);
            SkinThumb{.skin = skin, .set = figure}.draw(painter, frame);
            scene(figure, amp).draw(painter, frame);
            LongView{.days = figure.history, .t = skin}.draw(painter, frame);
            LongView{.days = figure.history, .t = skin, .pick = 0}.draw(painter, frame);
            MiniDay{.day = figure.day, .skin = skin}.draw(painter, frame);
            SkinIcon{.skin = skin, .size = std::min(size.width(), size.height())}.draw(painter, frame);
            YearRuler{.year = {.start = figure.day.start, .count = 3, .months = {0}, .screens = {figure.day.screens}},
                      .t = skin}
                .draw(painter, frame);
        });
    }
};

FigureSet figureFullOf(double value) {
    const Levels levels(DayCurve::n, value);
    const DayCurve day(value, value, levels, {levels, {}, levels}, {{value, value}, {0, value}}, value, value);
    return {.day = day, .usual = {value}, .marks = {{value, value}, {0, value}}, .history = {day, day}};
}

} // namespace

TEST_P(EveryLook, DrawsTheSameBytesEveryTime) {
    FigureSet figure = FigureSet::sample();
    figure.day.until = 15;
    EXPECT_EQ(everything(figure, {700, 260}), everything(figure, {700, 260}));
}

TEST_P(EveryLook, CoversItsSceneWithoutASeamAtAnyScale) {
    for (const double scale : {1.0, 1.5, 2.0}) {
        for (const FigureSet& figure : {FigureSet(), FigureSet::sample()}) {
            const QImage image = renderFigure(scene(figure), {620, 200}, scale);
            EXPECT_NEAR(paintIn(image), image.width() * image.height(), 10) << "at scale " << scale;
        }
    }
}

TEST_P(EveryLook, DrawsADayWithoutLayersAsItsOutermostLayer) {
    const FigureSet layered{.day = dayAtScreens(9, 17, 0)};
    FigureSet plain = layered;
    plain.day.layers.clear();
    EXPECT_EQ(renderFigure(scene(plain), {620, 200}), renderFigure(scene(layered), {620, 200}));
    EXPECT_NE(renderFigure(scene(plain), {620, 200}), renderFigure(scene({}), {620, 200}));
}

TEST_P(EveryLook, StaysInsideATinyFrame) {
    for (const QSize size : {QSize(0, 0), QSize(300, 0), QSize(0, 200), QSize(1, 1), QSize(40, 30)}) {
        const QImage image = everything(FigureSet::sample(), size, 0);
        EXPECT_EQ(paintIn(image), paintIn(image, {QPoint(), size}));
    }
}

TEST_P(EveryLook, SurvivesAbsurdNumbers) {
    for (const double value : {double(NAN), double(INFINITY), -1e300, 1e300}) {
        const QImage image = everything(figureFullOf(value), {700, 260});
        EXPECT_NEAR(paintIn(image), 700 * 260, 10) << value;
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryLook, testing::ValuesIn(Skin::allCases()), testing::PrintToStringParamName());
