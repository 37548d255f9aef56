#include "core/records/base/Paths.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <sys/stat.h>

#include <cerrno>

QString Paths::dataHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

QString Paths::configHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); }

QString Paths::storeFolder() { return dataHome() + u"/Tessary"_s; }

QString Paths::settingsFile() { return configHome() + u"/Tessary/Velmora.conf"_s; }

QString Paths::analyticsSettingsFile() { return configHome() + u"/Tessary/com.halvorn.tessary.conf"_s; }

bool Paths::makePrivateFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (info.isDir())
        return true;
    if (!info.exists() && info.path() != folder && !makePrivateFolder(info.path()))
        return false;
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) == 0)
        return true;

    const int reason = errno;
    const bool madeMeanwhile = QFileInfo(folder).isDir();
    errno = reason;
    return madeMeanwhile;
}

bool Paths::writePrivateFile(const QString& path, const QByteArray& contents) {
    QSaveFile file(path);
    return makePrivateFolder(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) && file.write(contents) == contents.size() &&
           file.commit();
}
