#pragma once

#include "Tessary/widgets/view/View.h"

struct FigureSet;
struct SceneView;

// The layer over the day's landscape: `content`, and under the pointer a line with the time and what filled it.
// These keep clear of `headline`, the top part of the content. A click opens the hour.
struct FigureHover : View {
    FigureHover(const View& content, const View& headline, const std::shared_ptr<const SceneView>& scene,
                const std::function<void(double hour)>& open);

    // Such as "14:20  Mail".
    static QString read(const FigureSet& figure, double hour);
};
