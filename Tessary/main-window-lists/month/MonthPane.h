#pragma once

#include "Tessary/main-window-lists/common/Pane.h"

// The month tab: the month's chapter and a calendar of its days. A click on a day opens it.
class MonthPane : public Pane {
public:
    MonthPane(TodayModel& model, const Ink& ink);

protected:
    View body() override;

private:
    View content() const;
};
