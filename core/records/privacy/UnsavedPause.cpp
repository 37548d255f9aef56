#include "core/records/privacy/UnsavedPause.h"

#include "core/records/store/Store.h"

#include <mutex>

namespace {

std::mutex mutex;
// By the store's folder, so that every connection sees it.
QHash<QString, Seconds> pauses;

} // namespace

std::optional<Seconds> UnsavedPause::until(const Store& store) {
    const std::lock_guard lock(mutex);
    const auto pause = pauses.constFind(store.directory());
    return pause == pauses.cend() ? std::nullopt : std::optional(*pause);
}

void UnsavedPause::set(const Store& store, std::optional<Seconds> until) {
    const std::lock_guard lock(mutex);
    if (until)
        pauses.insert(store.directory(), *until);
    else
        pauses.remove(store.directory());
}
