#pragma once

#include <chrono>

class QWidget;

// Lets what `widget` shows now fade into whatever it shows next. Call it before the change is laid out. Only the
// picture lingers: the new content takes clicks and keys at once.
void crossFade(QWidget& widget, std::chrono::milliseconds duration);
