#pragma once

#include "core/records/base/Numbers.h"

#include <optional>

class Store;

// A pause, or its end, that the database could not take yet because it is busy or the disk is full. It is in force
// all the same: TrackingRules::load() gives it in place of the stored one. Usable on any thread.
namespace UnsavedPause {

std::optional<Seconds> until(const Store& store);
void set(const Store& store, std::optional<Seconds> until);

} // namespace UnsavedPause
