#pragma once

#include "core/records/store/Store.h"

// A read-write connection for one background job, or nothing if it cannot be opened. Nobody waits for the job, so it
// outwaits other writers; its statements fail once `stopping` is set.
std::optional<Store> openBackgroundStore(const QString& directory, const std::atomic<bool>& stopping);
