#include "core/link/LinkLog.h"

Q_LOGGING_CATEGORY(linkLog, "velmora.link")
