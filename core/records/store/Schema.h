#pragma once

#include "core/records/store/Sqlite.h"

namespace Schema {

// Creates or migrates the tables and gives the reason if the database cannot hold records after that. A file that is
// damaged or is another program's is not written to.
OptionalText prepare(const Sqlite::Connection& db);

} // namespace Schema
