#include "core/analysis/figure/FigureLoader.h"
#include "core/looks/drawings/LongView.h"
#include "core/looks/drawings/MiniDay.h"
#include "core/looks/drawings/SceneView.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TemporaryStore.h"
#include "tests/support/generator/RecordGenerator.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// Late in the evening, when there is most to draw and still a sun.
const FigureSet& busyDay() {
    static const FigureSet figure = [] {
        const Seconds now = berlinTime(2025, 6, 18, 23);
        TemporaryStore store;
        if (!RecordGenerator(berlin()).fill(store, 28, now))
            qFatal("The records could not be generated.");
        return FigureLoader::load(store, berlin().startOfDay(now), 28, berlin(), now);
    }();
    return figure;
}

Skin skinOf(const benchmark::State& state) { return Skin::allCases().at(state.range(0)); }

template <typename Figure>
void measureDrawing(benchmark::State& state, const Figure& figure, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for ([[maybe_unused]] auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        figure.draw(painter, image.rect());
    }
    state.SetLabel(skinOf(state).rawValue().toStdString());
}

void drawDayScene(benchmark::State& state) {
    const SceneView scene{
        .f = busyDay(), .t = skinOf(state), .floor = 108, .amp = 250, .labels = true, .axis = true, .inset = 36};
    measureDrawing(state, scene, {1180, 520});
}

void drawMiniDay(benchmark::State& state) {
    measureDrawing(state, MiniDay{.day = busyDay().day, .skin = skinOf(state)}, {96, 46});
}

void drawManyDays(benchmark::State& state) {
    measureDrawing(state, LongView{.days = busyDay().history, .t = skinOf(state)}, {1108, 340});
}

// Qt hands large fills to other threads, whose time counts too.
void inEveryLook(benchmark::internal::Benchmark* run) {
    run->DenseRange(0, Skin::allCases().size() - 1)->MeasureProcessCPUTime()->MinTime(0.1);
}

BENCHMARK(drawDayScene)->Apply(inEveryLook);
BENCHMARK(drawMiniDay)->Apply(inEveryLook);
BENCHMARK(drawManyDays)->Apply(inEveryLook);

} // namespace
