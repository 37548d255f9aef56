#pragma once

#include "platform/Desktop.h"

class Browser;
class Clock;
class HistoryImport;
class QSettings;
class RulesKeeper;
class Store;

// What the settings and the first run work with. All of it outlives their windows.
struct SettingsServices {
    Store& store;
    QSettings& settings;
    const Clock& clock;
    Desktop desktop;
    Browser& browser;
    RulesKeeper& rules;
    HistoryImport& imports;
};
