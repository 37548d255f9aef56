#include "Tessary/main-window-lists/items/rows/ItemRow.h"

#include "core/records/privacy/TrackingRules.h"
#include "core/records/text/L.h"

QString ItemRow::name() const { return item->name == TrackingRules::hiddenName ? L("Hidden") : item->name; }
