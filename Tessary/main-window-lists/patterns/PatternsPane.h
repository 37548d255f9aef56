#pragma once

#include "Tessary/main-window-lists/common/Pane.h"

// The patterns tab: the person's habits by type, and a card for each pattern found in their days.
class PatternsPane : public Pane {
public:
    PatternsPane(TodayModel& model, const Ink& ink);

protected:
    View body() override;

private:
    View emptyState() const;
    View cards() const;
};
