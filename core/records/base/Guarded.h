#pragma once

#include <mutex>
#include <utility>

// A value that several threads share. It is read and replaced whole, so a reader sees the old one or the new one.
template <class Value>
class Guarded {
public:
    Guarded() = default;
    explicit Guarded(Value value) : m_value(std::move(value)) {}

    Value get() const {
        const std::lock_guard lock(m_mutex);
        return m_value;
    }

    void set(Value value) {
        const std::lock_guard lock(m_mutex);
        m_value = std::move(value);
    }

    // Runs the function on the value under the lock and gives its result.
    template <class Function>
    auto with(Function function) {
        const std::lock_guard lock(m_mutex);
        return function(m_value);
    }

private:
    mutable std::mutex m_mutex;
    Value m_value{};
};
