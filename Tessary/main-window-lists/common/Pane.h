#pragma once

#include "Tessary/widgets/view/ViewHost.h"
#include "core/looks/Ink.h"

class TodayModel;

// What a tab of the main window shows. The window makes a pane when its tab is opened and deletes it afterwards; the
// pane paints its own background and connects the model's signals that it cares about to `refresh()`.
class Pane : public ViewHost {
public:
    Pane(TodayModel& model, const Ink& ink) : m_model(model), m_ink(ink) {}

    virtual void setInk(const Ink& ink) {
        m_ink = ink;
        refresh();
    }

    // Shown at the end of the window's toolbar, and asked for again whenever the place or the detail changes or the
    // item is used. Its actions must call the pane's `refresh()` themselves.
    virtual View toolbarItem() { return {}; }

protected:
    TodayModel& model() const { return m_model; }
    const Ink& ink() const { return m_ink; }

private:
    TodayModel& m_model;
    Ink m_ink;
};
