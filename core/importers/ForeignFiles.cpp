#include "core/importers/ForeignFiles.h"

#include <QFile>

#include <filesystem>

namespace {

// Qt's own listing cannot tell an empty folder from one it may not read.
std::filesystem::path nativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

} // namespace

bool ForeignFiles::isAbsent(const QString& path) {
    std::error_code error;
    return std::filesystem::status(nativePath(path), error).type() == std::filesystem::file_type::not_found;
}

std::optional<QStringList> ForeignFiles::list(const QString& folder) {
    QStringList names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(nativePath(folder), error), end; !error && entry != end;
         entry.increment(error))
        names.append(QFile::decodeName(entry->path().filename().c_str()));
    if (error)
        return std::nullopt;
    // So that the same files always give the same history.
    names.sort();
    return names;
}
