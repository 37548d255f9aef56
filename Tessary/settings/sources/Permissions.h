#pragma once

#include <QUrl>

class Clock;
class Store;
class WindowSystem;

// Whether each source can deliver. None of the tests prompts, and all are cheap enough to poll.
namespace Permissions {

// The usage streams exist only where they were brought from a Mac. Where they are `absent` there is nothing to grant.
enum class Streams { readable, refused, absent };

Streams streams();
inline bool fullDisk() { return streams() == Streams::readable; }
QString streamsFolder();

// Whether something that the person could allow is still not allowed.
bool needsSetup(WindowSystem& windows);

// Whether the phone has delivered today, yesterday or the day before, and whether with steps and workouts.
bool health(const Store& store, const Clock& clock);
bool activity(const Store& store, const Clock& clock);

// The phone application's page, in Chinese for those who read it. Empty when there is no web site.
QUrl iPhoneApp(const QUrl& site, const QString& language);

// Sets up what the desktop needs before it names the front window. Gives what the person has to know, if anything.
QString openAccessibility(WindowSystem& windows);

} // namespace Permissions
