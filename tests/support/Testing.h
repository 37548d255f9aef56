#pragma once

// GoogleTest, with readable failures for Qt's texts and a way to wait for the event loop.

#include "core/records/base/Text.h"

#include <QtCore/qtestsupport_core.h>

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QByteArray& bytes, std::ostream* out) { *out << '"' << bytes.toStdString() << '"'; }

// Turns the event loop until the condition holds. The limit is only there to end a failing test.
template <class Condition>
[[nodiscard]] bool eventually(Condition condition, int milliseconds = 30'000) {
    return QTest::qWaitFor(condition, milliseconds);
}

// Waits until the condition holds without turning the event loop, so that what another thread has done is seen before
// its completion is delivered. The limit is only there to end a failing test.
template <class Condition>
[[nodiscard]] bool meanwhile(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
