#include "platform/applications/DesktopEntries.h"

#include "core/records/Span.h"
#include "core/records/classification/AppCatalog.h"
#include "platform/WindowSystem.h"
#include "platform/applications/BundleIdentifier.h"

#include <QDirIterator>
#include <QProcess>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct EntryFile {
    QString id;
    QString path;
    DesktopEntry entry;
    QString serviceProgram;

    // Several entries may claim one window class: the application's own, and those of its helpers.
    int rank() const {
        return (entry.noDisplay ? 2 : 0) + (id.endsWith(entry.windowClass, Qt::CaseInsensitive) ? 0 : 1);
    }
};

// An application that the session bus starts is often another program than its entry's, as "gnome-terminal-server"
// is for "gnome-terminal". The bus names the service as the entry, in the folder beside the entries.
QString serviceProgram(const QString& applicationsFolder, const QString& id) {
    return DesktopEntry::serviceProgram(applicationsFolder + "/../dbus-1/services/"_L1 + id + ".service"_L1);
}

std::vector<EntryFile> readEntries(const QStringList& folders, const QLocale& locale) {
    std::vector<EntryFile> files;
    QSet<QString> seen;
    for (const QString& folder : folders) {
        QDirIterator iterator(folder, {u"*.desktop"_s}, QDir::Files, QDirIterator::Subdirectories);
        while (iterator.hasNext()) {
            const QString path = iterator.next();
            const QString id = QDir(folder).relativeFilePath(path).chopped(".desktop"_L1.size()).replace(u'/', u'-');
            if (seen.contains(id))
                continue;
            seen.insert(id);
            if (auto entry = DesktopEntry::read(path, locale);
                entry && !entry->hidden && entry->type == "Application"_L1)
                files.push_back({id, path, std::move(*entry), serviceProgram(folder, id)});
        }
    }
    std::ranges::sort(files, {}, [](const EntryFile& file) { return std::pair(file.rank(), file.id); });
    return files;
}

// A window without an entry of its own: "gedit" reads better than "org.gnome.gedit".
QString nameFromAppID(const QString& appID) {
    const QString last = appID.section(u'.', -1);
    return appID.count(u'.') >= 2 && !last.isEmpty() && last[0].isLetter() ? last : appID;
}

QString ownName() { return AppCatalog::name(BundleIdentifier::own()).value_or(QString()); }

// Whatever a file or another program says, the records keep only so much of it.
AppIdentity bounded(const AppIdentity& identity) {
    return {firstCharacters(identity.bundleID, Span::longestBundleID),
            firstCharacters(identity.name, Span::longestName)};
}

} // namespace

DesktopEntries::DesktopEntries(QStringList folders, const QLocale& locale)
    : m_folders(std::move(folders)), m_locale(locale) {}

std::optional<AppIdentity> DesktopEntries::identify(const WindowOwner& names) {
    const QString& appID = names.appID;
    if (appID.isEmpty())
        return {};
    const auto wellKnown = BundleIdentifier::wellKnown(appID);
    const std::lock_guard lock(m_mutex);
    // Each sample asks once, so an entry that was edited or added names the window from the next sample on.
    readIfChanged();
    auto installed = lookUpAny(names);
    if (!installed && wellKnown)
        installed = lookUp(m_byBundleID, *wellKnown);
    if (!installed) {
        const QString bundleID = BundleIdentifier::of(appID.contains(u'.') ? appID : appID.toLower());
        return bounded({bundleID, bundleID == BundleIdentifier::own() ? ownName() : nameFromAppID(appID)});
    }
    return bounded({wellKnown.value_or(installed->application.bundleID), installed->application.name});
}

std::optional<InstalledApplication> DesktopEntries::find(const QString& bundleID) {
    const auto installed = lookUpAfterMiss(m_byBundleID, bundleID);
    return installed ? std::optional(installed->application) : std::nullopt;
}

bool DesktopEntries::launch(const QString& bundleID) {
    const auto installed = lookUpAfterMiss(m_byBundleID, bundleID);
    const auto entry = installed ? DesktopEntry::read(installed->path) : std::nullopt;
    const QStringList command = entry ? entry->command() : QStringList();
    return !command.isEmpty() && QProcess::startDetached(command.first(), command.mid(1));
}

// The entry's own names count before the programs that it starts, and the window's class before its hints. An entry
// that is shown counts before any hidden one, which may be a helper that claims its application's windows, as
// Gwenview's importer claims Gwenview's.
std::optional<DesktopEntries::Installed> DesktopEntries::lookUpAny(const WindowOwner& names) const {
    QStringList keys{names.appID.toLower()};
    for (const QString& hint : names.hints)
        keys << hint.toLower();
    std::optional<Installed> hidden;
    for (const Index* index : {&m_byAppID, &m_byProgram}) {
        for (const QString& key : keys) {
            auto installed = lookUp(*index, key);
            if (installed && installed->isShown)
                return installed;
            if (installed && !hidden)
                hidden = std::move(installed);
        }
    }
    return hidden;
}

std::optional<DesktopEntries::Installed> DesktopEntries::lookUp(const Index& index, const QString& key) const {
    const auto found = index.constFind(key);
    return found == index.cend() ? std::nullopt : std::optional(m_installed[*found]);
}

// Analyses ask for every application they show, from any thread; only something unknown is worth looking again for.
std::optional<DesktopEntries::Installed> DesktopEntries::lookUpAfterMiss(const Index& index, const QString& key) {
    const std::lock_guard lock(m_mutex);
    if (!index.contains(key))
        readIfChanged();
    return lookUp(index, key);
}

// Without the kernel's watch, a folder's time is not enough: it changes when a file or folder is added, removed or
// renamed in it, but not in its subfolders, nor when a file in it is written in place. So every folder and every entry
// is looked at then, which costs a call each.
void DesktopEntries::readIfChanged() {
    if (m_isRead && (m_isWatched ? !m_watch.hasChanged() : std::ranges::all_of(m_stamps, &FileStamp::isCurrent)))
        return;
    // Watched before they are read, so that a change while they are read is told of at the next sample.
    m_isWatched = m_watch.watch(m_folders);
    m_stamps = m_isWatched ? std::vector<FileStamp>() : FileStamp::ofEntries(m_folders);
    m_isRead = true;
    m_installed.clear();
    m_byAppID.clear();
    m_byProgram.clear();
    m_byBundleID.clear();
    for (const EntryFile& file : readEntries(m_folders, m_locale))
        add(file.id, file.path, file.entry, file.serviceProgram);
}

DesktopEntries::FileStamp DesktopEntries::FileStamp::of(const QString& path) {
    FileStamp stamp{QFile::encodeName(path)};
    stamp.exists = ::stat(stamp.path.constData(), &stamp.status) == 0;
    return stamp;
}

std::vector<DesktopEntries::FileStamp> DesktopEntries::FileStamp::ofEntries(const QStringList& folders) {
    std::vector<FileStamp> stamps;
    for (const QString& folder : folders) {
        stamps.push_back(of(folder));
        QDirIterator iterator(folder, {u"*.desktop"_s}, QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot,
                              QDirIterator::Subdirectories);
        while (iterator.hasNext())
            stamps.push_back(of(iterator.next()));
    }
    return stamps;
}

bool DesktopEntries::FileStamp::isCurrent() const {
    struct stat now = {};
    if ((::stat(path.constData(), &now) == 0) != exists)
        return false;
    return !exists || (now.st_ino == status.st_ino && now.st_size == status.st_size &&
                       now.st_mtim.tv_sec == status.st_mtim.tv_sec && now.st_mtim.tv_nsec == status.st_mtim.tv_nsec &&
                       now.st_ctim.tv_sec == status.st_ctim.tv_sec && now.st_ctim.tv_nsec == status.st_ctim.tv_nsec);
}

void DesktopEntries::add(const QString& id, const QString& path, const DesktopEntry& entry,
                         const QString& serviceProgram) {
    const auto claim = [place = m_installed.size()](Index& index, const QString& key) {
        if (!key.isEmpty() && !index.contains(key))
            index.insert(key, place);
    };
    const QString bundleID = BundleIdentifier::of(id);
    claim(m_byBundleID, bundleID);
    // A package may name its entry as it likes; its windows are still recorded under the well-known identifier.
    claim(m_byBundleID, BundleIdentifier::wellKnown(entry.windowClass).value_or(QString()));
    claim(m_byAppID, id.toLower());
    claim(m_byAppID, entry.windowClass.toLower());
    claim(m_byProgram, entry.program().toLower());
    claim(m_byProgram, serviceProgram.toLower());
    m_installed.push_back({{bundleID, entry.name.isEmpty() ? id : entry.name, entry.icon, entry.genre(), entry.runs()},
                           path,
                           !entry.noDisplay});
}
