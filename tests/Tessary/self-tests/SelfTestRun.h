#pragma once

#include "Tessary/self-tests/Switches.h"
#include "core/records/base/Paths.h"
#include "tests/support/Testing.h"

#include <QSettings>

#include <sstream>

// Runs the self-test that the arguments ask for, in this process, as main() does.
struct SelfTestRun {
    QStringList lines;
    // Absent when no switch applied.
    std::optional<int> status;

    explicit SelfTestRun(const QStringList& arguments, const Clock& clock = Clock::system(),
                         std::span<const Switch> table = Switch::all()) {
        const CommandLine line(QStringList{u"velmora"_s} + arguments);
        QSettings settings(Paths::settingsFile(), QSettings::IniFormat);
        std::ostringstream out;
        if (const Switch* found = Switch::find(line, table))
            status = found->run(line, clock, settings, out);
        lines = QString::fromStdString(out.str()).split(u'\n', Qt::SkipEmptyParts);
    }
};
