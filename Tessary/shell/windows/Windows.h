#pragma once

class QWidget;

namespace Windows {

// In the middle of the screen that the pointer is on, where the desktop lets a program place its windows.
void center(QWidget& window);

// Shows it, also out of the task bar, and gives it the focus.
void bringToFront(QWidget& window);

} // namespace Windows
