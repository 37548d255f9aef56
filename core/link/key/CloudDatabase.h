#pragma once

#include "core/records/base/Text.h"

#include <QJsonObject>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <vector>

struct CloudRecord {
    QString name;
    QString type;
    QJsonObject fields;

    bool operator==(const CloudRecord&) const = default;
};

class CloudError : public std::runtime_error {
public:
    enum class Code {
        unavailable,         // The database cannot be reached, read or written.
        unknownItem,         // There is no record of that name.
        serverRecordChanged, // Another device saved a record of that name first.
    };

    CloudError(Code code, const QString& text) : std::runtime_error(text.toStdString()), m_code(code) {}

    Code code() const { return m_code; }

private:
    Code m_code;
};

// Records that all of a person's devices can read. Every operation may be slow and may be called from any thread;
// all but `usable()` throw `CloudError`.
class CloudDatabase {
public:
    virtual ~CloudDatabase() = default;

    virtual bool usable() const = 0;
    // Why it is not usable, for the log.
    virtual OptionalText refusal() const = 0;
    virtual CloudRecord record(const QString& name) const = 0;
    // Adds a record. Of two devices that save the same name at once, exactly one succeeds.
    virtual void save(const CloudRecord& record) = 0;
    // Deletes each record on its own and returns the errors of those that could not be deleted.
    virtual std::vector<CloudError> remove(const QStringList& names) = 0;
};
