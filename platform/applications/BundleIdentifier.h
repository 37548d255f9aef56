#pragma once

#include <QString>

#include <optional>

// How applications are identified in the records.
namespace BundleIdentifier {

// Velmora's own identifier, which is also the id of its desktop entry and of its icon.
QString own();

// The identifier under which the built-in tables know the application with this window class, app id or desktop
// entry id. Letter case does not matter, and a blank counts as a hyphen.
std::optional<QString> wellKnown(const QString& name);

// The identifier for a desktop entry's id (or, without an entry, a window class): the well-known one, else the id
// itself, with "linux." in front when it has no dot.
QString of(const QString& name);

} // namespace BundleIdentifier
