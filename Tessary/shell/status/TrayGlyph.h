#pragma once

#include "core/looks/Skin.h"

#include <QIcon>

// A look's glyph for the tray. Panels neither tint an icon nor tell their colour, so it is light with a dark rim.
QIcon trayGlyph(Skin skin);
