#pragma once

#include "core/records/classification/Classifier.h"
#include "core/records/classification/SiteTags.h"

// Common applications of the Linux desktop, by the identifier that their desktop entry gives them.
const Classifier::Table& linuxApps();
const SiteTags::Table& linuxAppTypes();
