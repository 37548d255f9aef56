#pragma once

#include "platform/Applications.h"
#include "platform/applications/DesktopEntry.h"
#include "platform/applications/FolderWatch.h"

#include <QHash>

#include <sys/stat.h>

#include <mutex>

// The applications that have a desktop entry. The folders are read on first use, and again when a window is named or
// something unknown is asked for after any entry or folder in them has changed. The kernel tells of changes, so that
// a sample costs the same however many entries are installed.
class DesktopEntries final : public Applications {
public:
    // An entry in an earlier folder hides one with the same id in a later folder.
    DesktopEntries(QStringList folders, const QLocale& locale);

    std::optional<AppIdentity> identify(const WindowOwner& names) override;
    std::optional<InstalledApplication> find(const QString& bundleID) override;
    bool launch(const QString& bundleID) override;

private:
    struct Installed {
        InstalledApplication application;
        QString path;
        bool isShown = true;
    };
    using Index = QHash<QString, std::size_t>;

    // What a file was like when it was last read; a file or folder that is not there has a stamp too. Looked at only
    // where the kernel will not watch the folders.
    struct FileStamp {
        QByteArray path;
        struct stat status = {};
        bool exists = false;

        static FileStamp of(const QString& path);
        // The folders, each of their subfolders and each entry in them.
        static std::vector<FileStamp> ofEntries(const QStringList& folders);
        bool isCurrent() const;
    };

    // These three expect the lock to be held.
    std::optional<Installed> lookUpAny(const WindowOwner& names) const;
    std::optional<Installed> lookUp(const Index& index, const QString& key) const;
    void readIfChanged();

    std::optional<Installed> lookUpAfterMiss(const Index& index, const QString& key);
    void add(const QString& id, const QString& path, const DesktopEntry& entry, const QString& serviceProgram);

    const QStringList m_folders;
    const QLocale m_locale;
    std::mutex m_mutex;
    bool m_isRead = false;
    FolderWatch m_watch{".desktop"};
    bool m_isWatched = false;
    std::vector<FileStamp> m_stamps;
    std::vector<Installed> m_installed;
    Index m_byAppID;   // By the entry's id and window class, in lower case.
    Index m_byProgram; // By the programs that it starts, in lower case.
    Index m_byBundleID;
};
