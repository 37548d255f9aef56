#pragma once

#include <chrono>
#include <functional>

class QWidget;

// Calls `poll` whenever the widget comes into view, and at that interval for as long as it stays there.
void pollWhileShown(QWidget& widget, std::chrono::milliseconds interval, std::function<void()> poll);
