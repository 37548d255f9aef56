#pragma once

#include <QObject>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// Runs jobs one after another on a background thread and hands each result to the thread that made the worker.
// Destroying it drops the jobs not yet begun, waits for the running one and delivers nothing more: declare it as the
// last member, and its jobs and completions may use the others. The thread exists only while there is work.
class Worker {
public:
    Worker() = default;
    ~Worker();

    void run(std::function<void()> job);

    // `done` gets what `job` returns.
    template <class Job, class Done>
    void run(Job job, Done done) {
        run([this, job = std::move(job), done = std::move(done)]() mutable {
            auto result = std::make_shared<decltype(job())>(job());
            deliver([done = std::move(done), result]() mutable { done(std::move(*result)); });
        });
    }

    // From a job: calls the function on the owner's thread.
    void deliver(std::function<void()> completion);

    // True once the worker is being destroyed. A long job looks at it and gives up.
    const std::atomic<bool>& stopping() const { return m_stopping; }

private:
    struct Receiver : QObject {
        explicit Receiver(Worker& worker) : worker(worker) {}
        void customEvent(QEvent*) override { worker.completeOne(); }
        Worker& worker;
    };

    void drain();
    void completeOne();

    Receiver m_receiver{*this};
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_jobs;
    std::deque<std::function<void()>> m_completions;
    bool m_running = false;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};
