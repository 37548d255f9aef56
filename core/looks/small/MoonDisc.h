#pragma once

#include "core/looks/RGB.h"
#include "core/records/base/Numbers.h"

#include <QPointF>

class DrawingSurface;

namespace MoonDisc {

// A moon that waxes from the right with a day's screen time.
void draw(DrawingSurface& surface, QPointF centre, double radius, Seconds screens, RGB lit);

} // namespace MoonDisc
