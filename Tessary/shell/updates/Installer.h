#pragma once

namespace Installer {

// Whether the program is ending in order to run from a better place. On Linux the package manager decides where it
// lives, and a copy anywhere else works as it is, so there is never anything to move.
constexpr bool moveIfNeeded() { return false; }

} // namespace Installer
