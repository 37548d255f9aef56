#pragma once

#include "core/analysis/Spans.h"
#include "core/records/store/Store.h"

// The spans of every screen in one window of time, without the titles and addresses that no account of a day uses.
struct ScreenSpans {
    std::vector<Span> mac;
    std::vector<Span> devices;

    static ScreenSpans read(const Store& store, const Interval& window) {
        constexpr SpanColumns columns{.title = false, .url = false};
        return {store.spans(window.start, window.end, columns), store.deviceSpans(window.start, window.end, columns)};
    }

    void clip(const Interval& window) {
        clipSpans(mac, window);
        clipSpans(devices, window);
    }
};
