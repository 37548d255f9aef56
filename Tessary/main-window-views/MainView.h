#pragma once

#include "Tessary/main-window-lists/items/ListServices.h"
#include "Tessary/widgets/view/ViewHost.h"
#include "core/looks/Ink.h"
#include "core/records/privacy/TrackingRules.h"

#include <QTimer>

class Pane;
class Sidebar;
class SkinStore;
class TodayModel;

// All that the main window shows: the sidebar, and beside it the toolbar, the lens bar and the pane of the current tab.
class MainView : public ViewHost {
    Q_OBJECT

public:
    static constexpr QSize usualSize{1180, 780};
    static constexpr int narrowestSidebar = 230;
    static constexpr int narrowestDetail = 720;
    // The window's: both columns at their narrowest.
    static constexpr QSize leastSize{narrowestSidebar + narrowestDetail, 620};

    MainView(TodayModel& model, SkinStore& skins, ListServices services, QWidget* parent = nullptr);

    // For the toolbar, while the desktop has no tray to hold it; an empty one takes it away.
    void setStatusMenu(MenuBuilder menu);

    // What happens once a minute: today follows the clock, and a pause that has run out stops showing.
    void tick();

protected:
    View body() override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    View detailColumn();
    View divider(double sidebarWidth);
    Pane* makePane() const;

    void showPane();
    void showTitle();
    void showLook();
    void loadRules();
    void beginSearch();
    void chooseLook();

    TodayModel& m_model;
    SkinStore& m_skins;
    ListServices m_services;
    Ink m_ink;
    TrackingRules m_rules;
    MenuBuilder m_statusMenu;
    QString m_shownTitle;
    double m_sidebarWidth = 264;
    Sidebar* m_sidebar;
    Pane* m_pane = nullptr;
    QTimer m_minute;
};
