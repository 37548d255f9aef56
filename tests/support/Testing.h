#pragma once

// GoogleTest, with readable failures for Qt's texts and a way to wait for the event loop.

#include "core/records/base/Text.h"

#include <QtCore/qtestsupport_core.h>

#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QByteArray& bytes, std::ostream* out) { *out << '"' << bytes.toStdString() << '"'; }

// Turns the event loop until the condition holds. The limit is only there to end a failing test.
template <class Condition>
[[nodiscard]] bool eventually(Condition condition, int milliseconds = 30'000) {
    return QTest::qWaitFor(condition, milliseconds);
}
