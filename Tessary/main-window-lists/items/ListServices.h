#pragma once

#include <functional>

class RulesKeeper;

// What the lists need of the application around the window.
struct ListServices {
    RulesKeeper& rules;
    // Opens the settings window on its tracking tab.
    std::function<void()> openTrackingSettings;
};
