#include "benchmarks/support/Measures.h"

#include <QFile>

#include <ctime>

namespace {

double millisecondsOf(qint64 nanoseconds) { return static_cast<double>(nanoseconds) / 1e6; }

} // namespace

double wallMilliseconds(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return millisecondsOf(timer.nsecsElapsed());
}

double processorMilliseconds(const std::function<void()>& work) {
    const std::clock_t start = std::clock();
    work();
    return 1000 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

double memoryMegabytes(const QByteArray& field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        qFatal("Could not read %s", qPrintable(status.fileName()));
    const QByteArray text = status.readAll();
    const QByteArray rest = text.mid(text.indexOf(field + ':')).simplified();
    return rest.split(' ').value(1).toDouble() / 1024;
}

LongestHold::LongestHold() {
    m_pulse.setTimerType(Qt::PreciseTimer);
    m_pulse.callOnTimeout([this] {
        m_longest = std::max(m_longest, m_sincePulse.nsecsElapsed());
        m_sincePulse.start();
    });
    m_pulse.start(1);
    m_sincePulse.start();
}

double LongestHold::milliseconds() const { return millisecondsOf(std::max(m_longest, m_sincePulse.nsecsElapsed())); }
