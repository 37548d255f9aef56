#pragma once

#include "core/link/key/Key.h"
#include "core/records/base/Numbers.h"
#include "core/records/base/Text.h"

class Calendar;
class CloudDatabase;

// The key lives in one cloud record, and each device keeps a copy so that the link works before the cloud answers.
// Whatever takes the cloud may be slow, belongs on a background thread and passes on its `CloudError`.
namespace DeviceLink {

inline const QString recordID = u"link-v1"_s;

// Where the link keeps its files.
QString folder();
// The file of this device's copy.
QString cacheURL();
std::optional<Key> cachedKey();
// A copy that cannot be written only means waiting for the cloud at the next launch.
void cache(const Key& key);

// None until some device has made the key. Refreshes the copy; throws `Error` when the record is damaged.
std::optional<Key> fetchKey(const CloudDatabase& cloud);
// The key, made now if there is none. When two devices make it at once, both end up with the one saved first.
Key makeKey(CloudDatabase& cloud);

// Deletes the records in which days once travelled through the cloud.
void removeOldRecords(CloudDatabase& cloud, Seconds now, const Calendar& calendar);

} // namespace DeviceLink
