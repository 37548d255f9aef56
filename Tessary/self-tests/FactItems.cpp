#include "Tessary/self-tests/FactItems.h"

#include "core/findings/Findings.h"
#include "core/records/text/Fmt.h"

QString FactItems::phone(const DayFacts& day) { return Fmt::duration(day.phoneTime().value_or(0)); }

OptionalText FactItems::bedtime(const DayFacts& day) {
    const auto time = day.bedtime();
    return time ? OptionalText(Findings::bedtimeName(*time)) : std::nullopt;
}

OptionalText FactItems::lateEnd(const DayFacts& day) {
    return day.lateEnd ? OptionalText(QString::number(*day.lateEnd, 'f', 1)) : std::nullopt;
}
