#include "core/looks/scene/Scene.h"

#include "core/looks/DayText.h"
#include "core/looks/skins/Look.h"
#include "core/records/base/Numbers.h"

namespace {

constexpr std::size_t mostLabels = 3;
constexpr double hoursBetweenLabels = 3.2;
constexpr double labelMargin = 40;
constexpr int peakSearchBins = 8;
// The height of a label's line of text, and the least room between two labels side by side.
constexpr double labelLine = 14;
constexpr double labelSpace = 8;

ScenePen penFor(const SceneView& view, QSizeF size) {
    const double width = size.width();
    const double left = SceneView::edge(width, view.inset);
    const bool fullWidth = width > 600;
    const double smallUnit = width > 260 ? 0.8 : 0.5;
    return {.f = view.f,
            .t = view.t,
            .base = std::round(size.height() - view.floor),
            .amp = view.amp,
            .big = fullWidth && !view.unit,
            .band = {.left = left, .right = width - left},
            .unit = view.unit.value_or(fullWidth ? 1 : smallUnit)};
}

// The time of the layers from `first` up. A day without layers has none, and so is drawn as one plain shape.
Levels layersFrom(const DayCurve& day, int first) {
    Levels sum(DayCurve::n);
    if (day.layers.size() != DayCurve::layerCount)
        return sum;
    for (int layer = first; layer < DayCurve::layerCount; ++layer)
        std::ranges::transform(sum, drawable(day.layers[layer]), sum.begin(), std::plus{});
    return sum;
}

std::vector<FigureSet::Mark> longestFirst(std::vector<FigureSet::Mark> marks) {
    std::ranges::stable_sort(marks, numberGreater, &FigureSet::Mark::seconds);
    return marks;
}

int peakNear(const WideCurve& curve, double hour) {
    const auto middle = curve.begin() + Wide::margin + truncated(clamped(hour, 0, 24) * DayCurve::binsPerHour);
    return static_cast<int>(std::max_element(middle - peakSearchBins, middle + peakSearchBins + 1) - curve.begin());
}

} // namespace

Scene::Scene(const SceneView& view, QSizeF size) : pen(penFor(view, size)), sunHour(view.sunAt) {
    const Look& look = Look::of(view.t);
    const DayCurve& today = view.f.day;
    const std::vector<DayCurve>& history = view.f.history;
    const DayCurve previous = history.size() >= 2 ? history[history.size() - 2] : DayCurve();
    const auto layer = [&](const Levels& before, const Levels& levels) {
        const WideCurve raw = Wide::after(before, levels);
        return Layer{.raw = raw, .shaped = Wide::faded(look.shape(raw), today.until)};
    };

    usual = look.shape(Wide::wrapped(view.f.usual));
    day = layer(previous.levels, today.levels);
    middle = layer(layersFrom(previous, 1), layersFrom(today, 1));
    top = layer(layersFrom(previous, 2), layersFrom(today, 2));
    if (!sunHour && today.live())
        sunHour = std::max(today.until, 0.0);
}

std::vector<DrawingSurface::Run> Scene::Label::runs(Skin skin) const {
    return {{.text = mark.name, .color = skin.tagSub().color()},
            {.text = u"  "_s + dayHM(mark.seconds()), .weight = QFont::DemiBold, .color = skin.tag().color()}};
}

Scene::Label Scene::labelOf(const FigureSet::Mark& mark) const {
    const int peak = peakNear(day.shaped, mark.mid());
    const double x = clamped(pen.band.xOfBin(peak), pen.band.left + labelMargin, pen.band.right - labelMargin);
    Label label{.mark = mark, .centre = {x, Look::of(pen.t).labelY(pen, day.shaped[peak])}};
    // A text that would be cut off at a side is drawn further in, as the surface draws it.
    const double sceneWidth = pen.band.left + pen.band.right; // the band has equal margins
    const double length = DrawingSurface::length(label.runs(pen.t));
    const double left = std::max(std::min(x - length / 2, sceneWidth - length), 0.0);
    label.extent = {left, label.centre.y() - labelLine / 2, length, labelLine};
    return label;
}

std::vector<Scene::Label> Scene::labels() const {
    std::vector<Label> labels;
    for (const FigureSet::Mark& mark : longestFirst(pen.f.marks)) {
        if (labels.size() == mostLabels)
            break;
        const auto isApart = [&](const Label& other) {
            return std::abs(mark.mid() - other.mark.mid()) >= hoursBetweenLabels;
        };
        if (!std::ranges::all_of(labels, isApart))
            continue;
        // On a narrow scene, or under the stars, where every label stands at one height, two stretches that lie
        // apart can still have labels that run into each other. The shorter one is left unnamed.
        const Label label = labelOf(mark);
        const auto isClear = [&](const Label& other) {
            return !label.extent.adjusted(-labelSpace, 0, labelSpace, 0).intersects(other.extent);
        };
        if (std::ranges::all_of(labels, isClear))
            labels.push_back(label);
    }
    return labels;
}
