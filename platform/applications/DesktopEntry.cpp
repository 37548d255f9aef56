#include "platform/applications/DesktopEntry.h"

#include "platform/applications/CategoryGenres.h"
#include "platform/applications/RegularFile.h"

#include <QFile>
#include <QHash>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 largestEntry = 1 << 20;

QString unescaped(const QString& value) {
    QString result;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const qsizetype code = value[i] == u'\\' && i + 1 < value.size() ? "sntr\\"_L1.indexOf(value[i + 1]) : -1;
        result += code < 0 ? value[i] : QChar(" \n\t\r\\"_L1[code]);
        i += code < 0 ? 0 : 1;
    }
    return result;
}

QHash<QByteArray, QByteArray> group(const QByteArray& text, const QByteArray& heading) {
    QHash<QByteArray, QByteArray> values;
    bool inside = false;
    for (const QByteArray& raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('['))
            inside = line == heading;
        else if (const qsizetype equals = line.indexOf('='); inside && equals > 0)
            values.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return values;
}

QHash<QByteArray, QByteArray> groupInFile(const QString& path, const QByteArray& heading) {
    const auto text = readRegularFile(path, largestEntry);
    return text ? group(*text, heading) : QHash<QByteArray, QByteArray>();
}

QStringList splitArguments(const QString& line) {
    QStringList arguments;
    QString current;
    bool inQuotes = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'"')
            inQuotes = !inQuotes;
        else if (line[i] == u'\\' && i + 1 < line.size())
            current += line[++i];
        else if (line[i] == u' ' && !inQuotes)
            arguments << std::exchange(current, {});
        else
            current += line[i];
    }
    arguments << current;
    arguments.removeAll(QString());
    return arguments;
}

} // namespace

std::optional<DesktopEntry> DesktopEntry::read(const QString& path, const QLocale& locale) {
    const auto contents = readRegularFile(path, largestEntry);
    if (!contents)
        return {};
    const auto values = group(*contents, "[Desktop Entry]");
    const auto text = [&](const QByteArray& key) { return unescaped(QString::fromUtf8(values.value(key))); };

    const QByteArray region = locale.name().toLatin1();
    QString name = text("Name[" + region + ']');
    if (name.isEmpty())
        name = text("Name[" + region.split('_').first() + ']');
    return DesktopEntry{
        .type = text("Type"),
        .name = name.isEmpty() ? text("Name") : name,
        .icon = text("Icon"),
        .exec = text("Exec"),
        .windowClass = text("StartupWMClass"),
        .categories = text("Categories"),
        .hidden = values.value("Hidden") == "true" || values.value("X-GNOME-Autostart-enabled") == "false",
        .noDisplay = values.value("NoDisplay") == "true",
    };
}

QString DesktopEntry::serviceProgram(const QString& path) {
    const DesktopEntry service{.exec =
                                   unescaped(QString::fromUtf8(groupInFile(path, "[D-BUS Service]").value("Exec")))};
    return service.program();
}

QString DesktopEntry::quoted(const QString& argument) {
    QString result;
    for (const QChar character : argument) {
        if ("\"`$\\"_L1.contains(character))
            result += u'\\';
        result += character;
    }
    // The line is unescaped once as a value before its quoting is read.
    result.replace(u'\\', "\\\\"_L1).replace(u'\n', "\\n"_L1).replace(u'%', "%%"_L1);
    return u'"' + result + u'"';
}

QStringList DesktopEntry::command() const {
    QStringList arguments = splitArguments(exec);
    arguments.removeIf([](const QString& word) { return word.size() == 2 && word[0] == u'%' && word[1] != u'%'; });
    return arguments.replaceInStrings(u"%%"_s, u"%"_s);
}

QString DesktopEntry::program() const {
    const QString path = command().value(0);
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString DesktopEntry::runs() const {
    const QStringList words = command();
    const auto fileName = [](const QString& path) { return path.mid(path.lastIndexOf(u'/') + 1); };
    qsizetype at = 0;
    if (fileName(words.value(at)) == "env"_L1) {
        for (++at; at < words.size() && (words[at].startsWith(u'-') || words[at].contains(u'=')); ++at) {
        }
    }
    if (fileName(words.value(at)) == "flatpak"_L1 && words.value(at + 1) == "run"_L1) {
        for (at += 2; at < words.size() && words[at].startsWith(u'-'); ++at) {
        }
    }
    return fileName(words.value(at));
}

QString DesktopEntry::genre() const {
    const QStringList declared = categories.split(u';');
    for (const auto& [category, word] : genresByCategory) {
        if (declared.contains(QLatin1String(category)))
            return QString::fromLatin1(word);
    }
    return {};
}
