#pragma once

#include "Tessary/self-tests/SelfTest.h"

#include <span>

// A command-line switch that runs a self-test in place of the application.
struct Switch {
    QString name;
    void (*test)(const SelfTest&) = nullptr;
    // Without this many arguments behind it the switch is ignored,
    int operands = 0;
    // and also when this refuses them.
    bool (*accepts)(const QStringList& operands) = nullptr;

    // For a switch that find() gave for these arguments. Gives the exit status.
    int run(const CommandLine& arguments, const Clock& clock, QSettings& settings, std::ostream& out) const;

    // In order of precedence.
    static std::span<const Switch> all();
    // The first that applies, wherever it stands on the line; null for a normal start.
    static const Switch* find(const CommandLine& arguments, std::span<const Switch> table = all());
};
