#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

// How long `work` takes by the clock on the wall.
double wallMilliseconds(const std::function<void()>& work);

// The processor time of all threads while `work` runs.
double processorMilliseconds(const std::function<void()>& work);

// A line of the process's status, such as "VmRSS".
double memoryMegabytes(const QByteArray& field);

// The longest time, since it was made, for which the event loop did not come round.
class LongestHold {
public:
    LongestHold();

    double milliseconds() const;

private:
    QTimer m_pulse;
    QElapsedTimer m_sincePulse;
    qint64 m_longest = 0;
};
