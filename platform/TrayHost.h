#pragma once

namespace TrayHost {

// Whether a panel would show a tray icon now. Qt settles how it talks to the tray the first time it is asked anything
// about one, so at login, when the panel may not be up yet, this is asked instead.
bool isPresent();

} // namespace TrayHost
