#pragma once

#include "core/importers/usage/Biome.h"
#include "core/records/Device.h"
#include "core/records/Span.h"

#include <QSet>

// Turns the moments of the usage streams into spans. Events and records may come in any order.
namespace History {

// Nobody looks at one application for longer without a break: they left it in front and went away.
constexpr Seconds maxRun = 3 * secondsPerHour;

// Time with one of these in front is idle time.
const QSet<QString>& awayApps();

using AppName = std::function<OptionalText(const QString& bundleID)>;

// This computer's active and idle spans, in order, from the events before `before` up to the last of them.
std::vector<Span> spans(const std::vector<Biome::Event>& events, Seconds before, const AppName& appName = {});

// Told from applications that only one kind of device has.
Device::Kind kind(const std::vector<FocusRecord>& records);

// The active spans of a phone or tablet, in the order in which they ended. They may overlap.
std::vector<Span> mobileSpans(const std::vector<FocusRecord>& records, const QString& device);

// The active spans of another Mac.
std::vector<Span> macSpans(const std::vector<FocusRecord>& records, const QString& device);

} // namespace History
