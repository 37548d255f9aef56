#include "core/findings/DayFacts.h"

bool DayFacts::isWorkday() const { return metrics.activeSeconds >= secondsPerHour || ledger.screens >= secondsPerHour; }

std::optional<Seconds> DayFacts::bedtime() const {
    if (!nightAfter || !nightAfter->sleepStart)
        return std::nullopt;
    return *nightAfter->sleepStart - (start + eveningHour * secondsPerHour);
}

std::optional<Seconds> DayFacts::sleepAfter() const {
    return nightAfter && nightAfter->asleep > 0 ? std::optional(nightAfter->asleep) : std::nullopt;
}

std::optional<Seconds> DayFacts::phoneTime() const {
    const auto phone = ledger.byDevice.find(Device::Kind::iPhone);
    return phone != ledger.byDevice.end() ? std::optional(phone->second) : std::nullopt;
}

std::optional<double> DayFacts::hrv() const { return body ? body->hrv : std::nullopt; }

std::optional<double> DayFacts::steps() const { return ledger.activity ? ledger.activity->steps : std::nullopt; }
