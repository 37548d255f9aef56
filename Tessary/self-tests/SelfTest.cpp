#include "Tessary/self-tests/SelfTest.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <stdexcept>

namespace {

constexpr Seconds pollInterval = 0.01;

int milliseconds(Seconds time) { return std::max(rounded(time * 1000), 0); }

} // namespace

bool SelfTest::waitUntil(const std::function<bool()>& done, Seconds limit) {
    const QDeadlineTimer deadline(milliseconds(limit));
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        wait(pollInterval);
    }
    return true;
}

void SelfTest::wait(Seconds time) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds(time), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void SelfTest::writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    // What a self-test writes is drawn from, or about, the person's records, so a file is made the owner's alone. A
    // device such as /dev/stdout is written as it is: its modes are the system's, and as root they would change.
    if (!file.open(QIODevice::WriteOnly) ||
        (QFileInfo(path).isFile() && !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) ||
        file.write(contents) != contents.size() || !file.flush())
        throw std::runtime_error(u"%1: %2"_s.arg(path, file.errorString()).toStdString());
}
