#include "core/records/base/NotificationCenter.h"

NotificationCenter& NotificationCenter::shared() {
    static NotificationCenter center;
    return center;
}
