#pragma once

#include "core/link/key/CloudDatabase.h"
#include "core/records/base/Numbers.h"
#include "core/records/base/Text.h"

#include <memory>

class Calendar;
struct Configuration;

// The person's private cloud database, as this product uses it.
namespace BodyCloud {

// The phone application's name for the database.
inline const QString containerID = u"iCloud.com.halvorn.tessary"_s;
inline const QString recordType = u"BodyDay"_s;

// The folder that the configuration names, or else one beside the key's cache.
std::unique_ptr<CloudDatabase> db(const Configuration& configuration);

// The keys of `count` days, starting with the day of `from` and going back.
QStringList lastDays(int count, Seconds from, const Calendar& calendar);

} // namespace BodyCloud
