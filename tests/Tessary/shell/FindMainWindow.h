#pragma once

#include "Tessary/shell/windows/MainWindow.h"

#include <QApplication>

// Null until it has been opened once.
inline MainWindow* findMainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = dynamic_cast<MainWindow*>(widget))
            return window;
    }
    return nullptr;
}
