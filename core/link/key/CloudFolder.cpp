#include "core/link/key/CloudFolder.h"

#include "core/records/base/Json.h"
#include "core/records/base/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <unistd.h>

#include <cerrno>

namespace {

// Records are a few fields of text, and other devices write into this folder.
constexpr qint64 maxRecordSize = 1 << 20;

CloudError fileError(const QString& name, const QFile& file) {
    return {CloudError::Code::unavailable, u"record %1: %2"_s.arg(name, file.errorString())};
}

CloudError unknownItem(const QString& name) {
    return {CloudError::Code::unknownItem, u"record %1 does not exist"_s.arg(name)};
}

} // namespace

bool CloudFolder::usable() const { return !refusal(); }

OptionalText CloudFolder::refusalTo(Use use) const {
    if (m_place == Place::data) {
        for (const QString& folder : {QFileInfo(m_path).path(), m_path}) {
            if (const OptionalText reason = Paths::makeDataFolder(folder))
                return reason;
        }
    } else if (!Paths::makePrivateFolder(m_path)) {
        return qt_error_string(errno);
    }
    const QFileInfo folder(m_path);
    if (!folder.isDir() || !folder.isReadable() || !folder.isExecutable())
        return u"%1 cannot be read"_s.arg(m_path);
    if (use == Use::write && ::access(QFile::encodeName(m_path).constData(), W_OK) != 0)
        return u"%1 cannot be written: %2"_s.arg(m_path, qt_error_string(errno));
    return std::nullopt;
}

CloudRecord CloudFolder::record(const QString& name) const {
    require(Use::read);
    QFile file(fileOf(name));
    if (!file.exists())
        throw unknownItem(name);
    if (!file.open(QIODevice::ReadOnly))
        throw fileError(name, file);
    const QJsonObject json = Json::parse(file.read(maxRecordSize)).toObject();
    return {.name = name, .type = json[u"type"].toString(), .fields = json[u"fields"].toObject()};
}

void CloudFolder::save(const CloudRecord& record) {
    require(Use::write);
    const QByteArray bytes = Json::compact(QJsonObject{{u"type"_s, record.type}, {u"fields"_s, record.fields}});

    // A temporary file is private from the start, and renaming it never replaces: the record appears whole, once.
    QTemporaryFile file(m_path + u"/.saving-XXXXXX"_s);
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0)
        throw fileError(record.name, file);
    if (file.rename(fileOf(record.name))) {
        file.setAutoRemove(false);
        return;
    }
    if (QFile::exists(fileOf(record.name)))
        throw CloudError(CloudError::Code::serverRecordChanged, u"record %1 already exists"_s.arg(record.name));
    throw fileError(record.name, file);
}

std::vector<CloudError> CloudFolder::remove(const QStringList& names) {
    require(Use::write);
    std::vector<CloudError> errors;
    for (const QString& name : names) {
        QFile file(fileOf(name));
        if (!file.remove())
            errors.push_back(file.exists() ? fileError(name, file) : unknownItem(name));
    }
    return errors;
}

void CloudFolder::require(Use use) const {
    // A subclass may know of more reasons than the folder itself shows.
    OptionalText refusal =
        usable() ? std::nullopt : std::optional(refusalTo(Use::read).value_or(u"it cannot be reached"_s));
    if (!refusal && use == Use::write)
        refusal = refusalTo(use);
    if (refusal)
        throw CloudError(CloudError::Code::unavailable, u"the cloud folder cannot be used: "_s + *refusal);
}

QString CloudFolder::fileOf(const QString& name) const { return m_path + u'/' + name + u".json"_s; }
