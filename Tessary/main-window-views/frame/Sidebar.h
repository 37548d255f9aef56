#pragma once

#include "Tessary/widgets/view/ViewHost.h"
#include "core/looks/Ink.h"
#include "core/records/base/Numbers.h"

class TodayModel;

// The main window's left column: the patterns, every recorded day under its month, and whether Velmora is recording.
// The up and down arrows step through the days.
class Sidebar : public ViewHost {
public:
    Sidebar(TodayModel& model, const Ink& ink, QWidget* parent);

    void setInk(const Ink& ink);
    void setPausedUntil(Seconds moment);

protected:
    View body() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Landscape;

    View list() const;
    View ground() const;
    View status() const;
    void updateLandscape();

    TodayModel& m_model;
    Ink m_ink;
    Seconds m_pausedUntil = 0;
    std::shared_ptr<const Landscape> m_landscape;
};
