#include "core/records/base/Worker.h"

#include <QCoreApplication>

Worker::~Worker() {
    m_stopping = true;
    if (m_thread.joinable())
        m_thread.join();
}

void Worker::run(std::function<void()> job) {
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        if (std::exchange(m_running, true))
            return;
    }
    if (m_thread.joinable())
        m_thread.join();
    m_thread = std::thread([this] { drain(); });
}

void Worker::deliver(std::function<void()> completion) {
    const std::lock_guard lock(m_mutex);
    m_completions.push_back(std::move(completion));
    QCoreApplication::postEvent(&m_receiver, new QEvent(QEvent::User));
}

void Worker::drain() {
    while (true) {
        std::unique_lock lock(m_mutex);
        if (m_jobs.empty() || m_stopping) {
            m_running = false;
            return;
        }
        const auto job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        job();
    }
}

// One for each event, because a completion may destroy the worker.
void Worker::completeOne() {
    std::unique_lock lock(m_mutex);
    const auto completion = std::move(m_completions.front());
    m_completions.pop_front();
    lock.unlock();
    completion();
}
