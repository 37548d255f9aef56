#include "core/looks/Ink.h"

namespace {

// The light page needs deeper shades than its landscape's to be legible.
constexpr RGB sleepOnLight = 0x59779D;
constexpr RGB runOnLight = 0xE0602F;

} // namespace

QColor Ink::face() const { return (dark() ? skin.ground().mix(RGB::white(), 0.07) : RGB::white()).color(); }
QColor Ink::sleep() const { return (dark() ? skin.parts()[2] : sleepOnLight).color(); }
QColor Ink::screens() const { return skin.parts()[dark() ? 1 : 0].color(); }
QColor Ink::run() const { return (dark() ? skin.light() : runOnLight).color(); }
QColor Ink::raised() const { return RGB::white().color(dark() ? 0.07 : 0.75); }
QColor Ink::onRun() const { return (dark() ? skin.deep() : RGB::white()).color(); }
