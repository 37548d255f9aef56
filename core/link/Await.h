#pragma once

#include <QEventLoop>
#include <QFutureWatcher>

// Turns the event loop until the future has finished, then gives its result or throws its exception. For code with
// nothing else to do meanwhile, such as a self-test.
template <class Result>
Result awaited(const QFuture<Result>& future) {
    QEventLoop loop;
    QFutureWatcher<Result> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(future);
    loop.exec();
    return future.result();
}
