#include "platform/applications/FolderWatch.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Whatever may change what a folder of entries holds: an entry written in place as well as one renamed into it, and
// the folder itself going away.
constexpr uint32_t treeEvents = IN_CREATE | IN_DELETE | IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_MOVED_FROM |
                                IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
constexpr uint32_t arrivalEvents = IN_CREATE | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

// Where watching is refused for want of room rather than for a folder of its own.
bool isOutOfRoom(int error) { return error == ENOSPC || error == ENOMEM; }

} // namespace

FolderWatch::FolderWatch(QByteArray suffix) : m_suffix(std::move(suffix)) {}

FolderWatch::~FolderWatch() { close(); }

void FolderWatch::close() {
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    m_awaited.clear();
}

// A new descriptor drops the old watches together with whatever they had told of and was not yet read.
bool FolderWatch::watch(const QStringList& folders) {
    close();
    m_descriptor = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_descriptor < 0)
        return false;
    for (const QString& folder : folders) {
        QFileInfo missing(folder);
        if (missing.isDir()) {
            if (!addTree(missing.absoluteFilePath()))
                return close(), false;
            continue;
        }
        QFileInfo above(missing.absolutePath());
        while (!above.isDir() && !above.isRoot()) {
            missing = above;
            above = QFileInfo(above.absolutePath());
        }
        if (!add(above.absoluteFilePath(), QFile::encodeName(missing.fileName())))
            return close(), false;
    }
    return true;
}

bool FolderWatch::addTree(const QString& folder) {
    if (!add(folder))
        return false;
    // Links to folders are not followed, as the entries in them are not read either.
    QDirIterator iterator(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden,
                          QDirIterator::Subdirectories);
    while (iterator.hasNext()) {
        if (!add(iterator.next()))
            return false;
    }
    return true;
}

// A folder that cannot be watched for any other reason cannot be read either, and its parent tells when that changes.
bool FolderWatch::add(const QString& folder, const QByteArray& awaitedName) {
    const int watch = inotify_add_watch(m_descriptor, QFile::encodeName(folder).constData(),
                                        IN_MASK_ADD | (awaitedName.isEmpty() ? treeEvents : arrivalEvents));
    if (watch < 0)
        return !isOutOfRoom(errno);
    // The same folder may be watched as a tree and awaited in: a tree's events include any folder's arrival.
    if (awaitedName.isEmpty()) {
        m_awaited.insert(watch, {});
    } else if (const auto found = m_awaited.find(watch); found == m_awaited.end()) {
        m_awaited.insert(watch, awaitedName);
    } else if (!found->isEmpty() && *found != awaitedName) {
        // A further change elsewhere costs only a needless look, but the awaited folder must not be missed.
        found->clear();
    }
    return true;
}

bool FolderWatch::counts(const inotify_event& event) const {
    // The kernel's queue overflowed, or a watched folder went away or was moved.
    if (event.wd < 0 || (event.mask & (IN_Q_OVERFLOW | IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) != 0)
        return true;
    const auto found = m_awaited.constFind(event.wd);
    if (found == m_awaited.cend())
        return false;
    const QByteArray name(event.len > 0 ? event.name : "");
    if (!found->isEmpty())
        return name == *found;
    return (event.mask & IN_ISDIR) != 0 || name.endsWith(m_suffix);
}

bool FolderWatch::hasChanged() {
    if (m_descriptor < 0)
        return true;
    bool changed = false;
    alignas(inotify_event) char buffer[16 * 1024];
    for (;;) {
        const ssize_t read = ::read(m_descriptor, buffer, sizeof buffer);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return changed || errno != EAGAIN;
        if (read == 0)
            return true;
        for (ssize_t at = 0; at < read;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            changed = changed || counts(*event);
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
}
