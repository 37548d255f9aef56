#pragma once

#include "Tessary/widgets/view/View.h"
#include "core/looks/Ink.h"
#include "core/records/base/Numbers.h"

class TodayModel;
struct DayCurve;

// The three kinds of thing to click in the sidebar.
namespace SidebarEntries {

constexpr double monthHeight = 38;
constexpr double dayHeight = 52;

View patterns(TodayModel& model, const Ink& ink);
View month(TodayModel& model, const Ink& ink, Seconds start);
View day(TodayModel& model, const Ink& ink, const DayCurve& curve);

} // namespace SidebarEntries
