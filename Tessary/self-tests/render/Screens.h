#pragma once

#include "Tessary/self-tests/SelfTest.h"

#include <QSize>

#include <span>

class QWidget;
class Store;

// A screen other than the main window that the render self-test can draw.
struct RenderedScreen {
    // On the command line.
    QString word;
    QSize size;
    // The caller owns the widget.
    QWidget* (*make)(const SelfTest& test, Store& store) = nullptr;

    // In order of precedence.
    static std::span<const RenderedScreen> all();
};
