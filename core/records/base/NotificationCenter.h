#pragma once

#include <QObject>

// What the parts of the application tell each other without knowing each other. Emitted on the main thread.
class NotificationCenter : public QObject {
    Q_OBJECT

public:
    static NotificationCenter& shared();

signals:
    // Records were added or removed by something other than the sampler.
    void VelmoraDataChanged();
    // The privacy rules were saved, a pause included.
    void VelmoraRulesChanged();
    // The person's store was replaced by a file that cannot be written; the description says why. Once for each time.
    void VelmoraStoreUnwritable(const QString& description);
    void VelmoraSkinChanged();
    // The letter about the week that begins then was clicked.
    void velmoraOpenWeek(double weekStart);
};
