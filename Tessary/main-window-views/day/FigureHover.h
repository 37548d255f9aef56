#pragma once

#include "Tessary/widgets/view/View.h"

class Calendar;
struct FigureSet;
struct SceneView;

// The layer over the day's landscape: `content`, and under the pointer a line with the time and what filled it.
// These keep clear of `headline`, the top part of the content. A click opens the hour.
struct FigureHover : View {
    FigureHover(const View& content, const View& headline, const std::shared_ptr<const SceneView>& scene,
                const Calendar& calendar, const std::function<void(double hour)>& open);

    // Whether the read-out shows at that hour: one that has passed, of the day itself.
    static bool reads(const FigureSet& figure, double hour, const Calendar& calendar);
    // Such as "14:20  Mail". The hour is the time since the day began; the text is the clock on the wall then.
    static QString read(const FigureSet& figure, double hour, const Calendar& calendar);
};
