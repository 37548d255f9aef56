#pragma once

#include "core/records/base/Text.h"

// The host of a page address in the letter case written there, less one leading "www.". Absent when it has none.
OptionalText siteOfAddress(const QString& address);
