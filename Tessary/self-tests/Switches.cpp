#include "Tessary/self-tests/Switches.h"

#include "core/looks/Skin.h"

#include <exception>

namespace {

bool endsWithLook(const QStringList& operands) { return Skin::fromRawValue(operands.last()).has_value(); }

} // namespace

std::span<const Switch> Switch::all() {
    static const std::vector<Switch> table{
        {u"--perf-selftest"_s, SelfTests::perf, 1},
        {u"--icon"_s, SelfTests::icon, 2, endsWithLook},
        {u"--types-dump"_s, SelfTests::typesDump},
        {u"--render-selftest"_s, SelfTests::render, 1},
        {u"--backfill-probe"_s, SelfTests::backfillProbe, 1},
        {u"--import-timing"_s, SelfTests::importTiming},
        {u"--summary-selftest"_s, SelfTests::summary},
        {u"--link-selftest"_s, SelfTests::link},
        {u"--appdir-selftest"_s, SelfTests::appDirectory},
        {u"--findings-selftest"_s, SelfTests::findings},
        {u"--history-selftest"_s, SelfTests::history},
    };
    return table;
}

const Switch* Switch::find(const CommandLine& arguments, std::span<const Switch> table) {
    for (const Switch& row : table) {
        const auto given = arguments.operands(row.name, row.operands);
        if (given && (!row.accepts || row.accepts(*given)))
            return &row;
    }
    return nullptr;
}

int Switch::run(const CommandLine& arguments, const Clock& clock, QSettings& settings, std::ostream& out) const {
    Report report(out);
    try {
        test({arguments, arguments.operands(name, operands).value(), clock, settings, report});
    } catch (const std::exception& error) {
        report.failed(QString::fromUtf8(error.what()));
    }
    return report.status();
}
