#pragma once

#include "Tessary/phone/directory/StoreLookup.h"
#include "core/records/base/Numbers.h"
#include "core/records/base/Worker.h"

#include <QIcon>

#include <map>

class AppTypes;
class Clock;
class Store;

// Other devices report their applications by bundle identifier alone. The directory asks the App Store for their
// names, genres and icons, once, and keeps the answers on disk. Names go to `AppCatalog::learned` and genres to
// `AppTypes`. Main thread only.
class AppDirectory : public QObject {
    Q_OBJECT

public:
    struct Entry {
        // Absent when the App Store did not know the application.
        OptionalText name;
        OptionalText genre;
        Seconds checked = 0;

        template <class Self, class Field>
        static void fields(Self& self, Field& field) {
            field("name", self.name);
            field("genre", self.genre);
            field("checked", self.checked);
        }
    };

    // Loads what `folder` holds from earlier runs.
    AppDirectory(QString folder, StoreLookup lookup, AppTypes& types, const Clock& clock);
    // Made at the first asking, for the person's own folder and country.
    static AppDirectory& shared();

    // Looks up, in the background, what the other devices have used and the directory does not know yet. Posts
    // VelmoraDataChanged if that taught it a name. What the service could not be asked stays due. Does nothing while a
    // refresh is running.
    void refresh(const Store& store);
    bool running() const { return m_running; }

    // The icon to show for an application of another device; null when there is none.
    QIcon icon(const QString& bundleID) const;
    // The downloaded ones.
    const QHash<QString, QIcon>& icons() const { return m_icons; }

signals:
    void iconsChanged();

private:
    bool isDue(const QString& bundleID, Seconds now) const;
    QStringList dueIn(const QString& storeFolder, Seconds now) const;
    StoreLookup::Result download(const QStringList& bundleIDs) const;
    void finish(const StoreLookup::Result& result, Seconds at);
    void apply();
    QString entriesFile() const;
    QString iconFile(const QString& bundleID) const;

    QString m_folder;
    StoreLookup m_lookup;
    AppTypes& m_types;
    const Clock& m_clock;
    // The worker reads them, so they change only when a refresh has ended.
    std::map<QString, Entry> m_entries;
    QHash<QString, QIcon> m_icons;
    bool m_running = false;
    Worker m_worker;
};
