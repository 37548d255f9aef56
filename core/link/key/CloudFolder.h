#pragma once

#include "core/link/key/CloudDatabase.h"
#include "core/records/base/Text.h"

// The cloud database as a folder with one file, `NAME.json`, for each record: `{"type": ..., "fields": {...}}`.
// Getting that folder to the person's other devices is the job of whatever shares their files.
class CloudFolder : public CloudDatabase {
public:
    enum class Place {
        shared, // Wherever the person's devices share files: taken as it is.
        data,   // Inside one of the person's data folders, which must be theirs alone, as must this one.
    };

    explicit CloudFolder(QString path, Place place = Place::shared) : m_path(std::move(path)), m_place(place) {}

    // Whether the folder exists, or can be made, and can be read. Only saving and removing need to write there: a
    // computer that reads the key another device made may well see the folder read-only.
    bool usable() const override;
    OptionalText refusal() const override { return refusalTo(Use::read); }
    // A file that is not a record reads as a record without fields.
    CloudRecord record(const QString& name) const override;
    void save(const CloudRecord& record) override;
    std::vector<CloudError> remove(const QStringList& names) override;

private:
    enum class Use { read, write };
    OptionalText refusalTo(Use use) const;
    void require(Use use) const;
    QString fileOf(const QString& name) const;

    QString m_path;
    Place m_place;
};
