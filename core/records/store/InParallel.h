#pragma once

#include "core/records/store/Store.h"

#include <future>

constexpr int parallelReaders = 4;

// What `work(connection, item)` gives for each item, in their order, for a read that somebody waits for. The items are
// shared out among a few threads; all but the caller's open the store anew, and so may throw StoreError.
template <class Item, class Work>
auto inParallel(const Store& store, const std::vector<Item>& items, const Work& work) {
    using Result = std::invoke_result_t<Work, const Store&, const Item&>;

    std::vector<std::optional<Result>> made(items.size());
    std::atomic<std::size_t> next = 0;
    const auto takeItems = [&](const Store& connection) {
        for (std::size_t index = next++; index < items.size(); index = next++)
            made[index].emplace(work(connection, items[index]));
    };

    std::vector<std::future<void>> others;
    for (std::size_t reader = 1; reader < std::min<std::size_t>(parallelReaders, items.size()); ++reader)
        others.push_back(std::async(std::launch::async, [&] { takeItems(Store::reading(store.directory())); }));
    takeItems(store);
    for (std::future<void>& other : others)
        other.get();

    std::vector<Result> results;
    results.reserve(made.size());
    for (std::optional<Result>& result : made)
        results.push_back(std::move(*result));
    return results;
}
