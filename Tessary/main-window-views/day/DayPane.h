#pragma once

#include "Tessary/main-window-lists/common/Pane.h"
#include "Tessary/main-window-model/Place.h"

struct DayShape;
struct LongView;
struct SceneView;

// The selected day as one page: its landscape, the readings, where the time went, the weeks and the year around it,
// its websites and its stretches.
class DayPane : public Pane {
public:
    DayPane(TodayModel& model, const Ink& ink);

    void setInk(const Ink& ink) override;

protected:
    View body() override;

private:
    View scene(const std::optional<DayShape>& shape);
    View headline(const std::optional<DayShape>& shape) const;
    View loadingArea() const;
    Views figureSections(const std::optional<DayShape>& shape) const;
    View websites() const;

    void updateDrawings();
    void openList(Place::Tab tab) const;
    void openStretch(double hour);
    void followFocus();

    std::shared_ptr<const SceneView> m_scene;
    std::shared_ptr<const LongView> m_longView;
    // The start of the stretch that a click on the scene is scrolling to.
    std::optional<Seconds> m_opening;
};
