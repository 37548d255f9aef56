#pragma once

#include <QString>

// Tells the person that what they asked for could not be written, and that nothing has changed. Failures that arrive
// while the alert is open add no second one.
void showNotSavedAlert(const QString& message = {});
