#pragma once

#include "core/records/base/Text.h"

// Where Velmora keeps things.
namespace Paths {

// $XDG_DATA_HOME
QString dataHome();
// $XDG_CONFIG_HOME
QString configHome();

// The folder of the person's database.
QString storeFolder();
// For QSettings(file, QSettings::IniFormat).
QString settingsFile();
QString analyticsSettingsFile();

// Makes the folder and any missing parents, for the owner only. Leaves the reason for a failure in errno.
[[nodiscard]] bool makePrivateFolder(const QString& folder);

// Replaces the file atomically, making its folder if needed. Only the owner can read it, from its first byte.
[[nodiscard]] bool writePrivateFile(const QString& path, const QByteArray& contents);

} // namespace Paths
