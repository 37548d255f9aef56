#pragma once

#include "core/records/Span.h"

#include <stdexcept>
#include <vector>

// The history kept by the time tracker Timing.
namespace TimingImport {

class ReadError : public std::runtime_error {
public:
    enum class Reason { missing, unreadable };

    explicit ReadError(Reason reason)
        : std::runtime_error(reason == Reason::missing ? "missing" : "unreadable"), m_reason(reason) {}
    Reason reason() const { return m_reason; }

private:
    Reason m_reason;
};

QString defaultURL();
bool isInstalled();

// The activity before `before`, in order and merged, up to the first row that cannot be read. Slow: it reads a copy, so
// that the tracker's files and locks are left alone. Throws ReadError, or another std::runtime_error when the copy
// cannot be made.
std::vector<Span> spans(const QString& from, Seconds before);

// Joins spans that carry on in the same window. They come in order of start.
std::vector<Span> merge(std::vector<Span> spans);

} // namespace TimingImport
