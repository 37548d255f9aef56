#pragma once

#include "core/link/key/CloudDatabase.h"

// The cloud database as a folder with one file, `NAME.json`, for each record: `{"type": ..., "fields": {...}}`.
// Getting that folder to the person's other devices is the job of whatever shares their files.
class CloudFolder : public CloudDatabase {
public:
    explicit CloudFolder(QString path) : m_path(std::move(path)) {}

    // Whether the folder exists, or can be made, and is ours to read and write.
    bool usable() const override;
    // A file that is not a record reads as a record without fields.
    CloudRecord record(const QString& name) const override;
    void save(const CloudRecord& record) override;
    std::vector<CloudError> remove(const QStringList& names) override;

private:
    void requireUsable() const;
    QString fileOf(const QString& name) const;

    QString m_path;
};
