#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

// The main group of a ".desktop" file, as far as Velmora needs it.
struct DesktopEntry {
    QString type;
    QString name;
    QString icon;
    QString exec;
    QString windowClass;
    QString categories;
    bool hidden = false; // The person removed it, or switched it off as a login item.
    bool noDisplay = false;

    // Absent when the file cannot be read. `name` is the best match for the locale.
    static std::optional<DesktopEntry> read(const QString& path, const QLocale& locale = QLocale::c());

    // The program that a D-Bus service file, which is of the same format, has the bus start. Empty when it has none.
    static QString serviceProgram(const QString& path);

    // One argument as it is written in an "Exec" line.
    static QString quoted(const QString& argument);

    // The program and its arguments for a start without files.
    QStringList command() const;

    // The file name of the program that `command` starts, without its folder.
    QString program() const;

    // The program that runs in the end, without its folder: past `env` and its settings, and for `flatpak run` the
    // application's id. Empty when it has no command.
    QString runs() const;

    // The categories as a word that `SiteTags::fromGenre` knows, or the empty text.
    QString genre() const;
};
