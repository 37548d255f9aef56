#pragma once

#include <QDate>

#include <cmath>
#include <random>
#include <vector>

// Seeded chance. The standard distributions differ between libraries, so the few needed are spelt out.
class Dice {
public:
    enum class Topic { night, plan, details };

    // The same three always give the same throws, whatever else has been generated.
    Dice(qint64 seed, QDate date, Topic topic) {
        std::seed_seq sequence{seed, date.toJulianDay(), static_cast<qint64>(topic)};
        m_engine.seed(sequence);
    }

    double between(double low, double high) { return low + (high - low) * std::ldexp(m_engine(), -32); }
    double around(double middle, double spread) { return between(middle - spread, middle + spread); }
    bool chance(double probability) { return between(0, 1) < probability; }

    // Mostly short, now and then several times the mean.
    double waiting(double mean) { return -mean * std::log(1 - between(0, 1)); }

    // Favours the front of the list, as people favour a few of their windows and sites.
    template <class T>
    const T& favourite(const std::vector<T>& choices) {
        return choices[static_cast<std::size_t>(std::pow(between(0, 1), 1.8) * choices.size())];
    }

private:
    std::mt19937 m_engine;
};
