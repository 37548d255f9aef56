#include "Tessary/importing/BackgroundStore.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(importLog, "velmora.import")

// Longer than a privacy pass over years of records.
constexpr int patienceMilliseconds = 30'000;

} // namespace

std::optional<Store> openBackgroundStore(const QString& directory, const std::atomic<bool>& stopping) {
    try {
        std::optional<Store> store(std::in_place, directory);
        store->connection().setBusyTimeout(patienceMilliseconds);
        store->connection().abortWhen(stopping);
        return store;
    } catch (const StoreError& error) {
        qCWarning(importLog, "Velmora import: %s", error.what());
        return std::nullopt;
    }
}
