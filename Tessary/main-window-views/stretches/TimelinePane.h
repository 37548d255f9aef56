#pragma once

#include "Tessary/main-window-lists/common/Pane.h"

// Every stretch of the selected day, on a strip of 24 hours and as a list.
class TimelinePane : public Pane {
public:
    TimelinePane(TodayModel& model, const Ink& ink);

protected:
    View body() override;

private:
    View content();
    View footer(std::size_t stretches) const;
};
