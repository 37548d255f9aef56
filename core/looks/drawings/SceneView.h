#pragma once

#include "core/analysis/figure/FigureSet.h"
#include "core/looks/Skin.h"
#include "core/records/base/Calendar.h"

class QPainter;

// One day as the landscape of a look. Screen time rises as land from midnight to midnight, in front of the usual
// day, and the sun stands over the present hour.
//
// Like all the drawings it is a plain value that fills the frame it is given. `DrawingView` shows one in a window.
struct SceneView {
    FigureSet f;
    Skin t;
    // The depth of the ground below the baseline.
    double floor = 0;
    // How far a full level rises above the baseline.
    double amp = 0;
    // Names the longest stretches.
    bool labels = false;
    // Draws the time ruler on the ground.
    bool axis = false;
    // The margin on either side of the day.
    double inset = 0;
    // Stands the sun at this hour, even on a finished day.
    std::optional<double> sunAt = {};
    // The scale of suns, trees and other details; otherwise it follows the width.
    std::optional<double> unit = {};
    // Whose clock the ruler reads: the one the day was read in. Without one it counts the hours since the day began.
    std::optional<Calendar> calendar = {};

    void draw(QPainter& painter, const QRectF& frame) const;

    // The x of hour 0. Hour 24 is as far from the right side: in a very wide frame the day is centred.
    static double edge(double width, double inset);
};
