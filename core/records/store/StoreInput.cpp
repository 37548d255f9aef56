#include "core/records/store/Store.h"

bool Store::addInput(qint64 minute, qint64 keys, qint64 clicks, qint64 scrolls) {
    if (keys + clicks + scrolls <= 0)
        return true;
    return m_db.run(
        "INSERT INTO input_minutes(minute,keys,clicks,scrolls) VALUES(?,?,?,?) ON CONFLICT(minute) DO UPDATE "
        "SET keys=keys+excluded.keys, clicks=clicks+excluded.clicks, scrolls=scrolls+excluded.scrolls",
        minute, keys, clicks, scrolls);
}

Store::InputTotals Store::inputTotals(Seconds from, Seconds to) const {
    auto row = m_db.query("SELECT COALESCE(SUM(keys),0), COALESCE(SUM(clicks),0), COALESCE(SUM(scrolls),0) "
                          "FROM input_minutes WHERE minute >= ? AND minute < ?",
                          truncated<qint64>(from / secondsPerMinute), ceiled<qint64>(to / secondsPerMinute));
    return row.next() ? InputTotals{row.integer(0), row.integer(1), row.integer(2)} : InputTotals{};
}
