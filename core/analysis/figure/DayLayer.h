#pragma once

#include "core/records/classification/SiteTag.h"

// Which of a day curve's three layers a type's time belongs to.
constexpr int layerOf(SiteTag type) {
    switch (type) {
    case SiteTag::chat:
    case SiteTag::social:
    case SiteTag::video:
    case SiteTag::shop:
    case SiteTag::life:
    case SiteTag::play: return 0;
    case SiteTag::ai:
    case SiteTag::mine:
    case SiteTag::learn: return 2;
    default: return 1;
    }
}
