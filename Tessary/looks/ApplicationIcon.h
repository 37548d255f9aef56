#pragma once

#include "core/looks/Skin.h"

#include <QIcon>

// The icon of a look; the mountain's is the application's own. It is drawn when it is asked for, at the size it is
// asked for, so it is sharp everywhere and costs nothing while no window is open.
QIcon applicationIcon(Skin skin);
