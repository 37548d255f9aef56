#pragma once

#include <QColor>

namespace Theme {

// Velmora's own green, for marks such as a source's "On". Controls use a darker one that white text can stand on.
inline const QColor accent = QColor::fromRgbF(0.16F, 0.72F, 0.52F);

} // namespace Theme
