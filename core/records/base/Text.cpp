#include "core/records/base/Text.h"

#include <unicode/brkiter.h>

#include <algorithm>
#include <memory>

namespace {

// Below the combining marks each code unit is a character of its own, but for CR LF.
bool isSimple(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar unit) { return unit.unicode() < 0x300 && unit != u'\r'; });
}

struct Walked {
    qsizetype characters = 0;
    qsizetype units = 0;
};

Walked walkCharacters(const QString& text, qsizetype limit) {
    thread_local const std::unique_ptr<icu::BreakIterator> breaks = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::BreakIterator>(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    }();

    const icu::UnicodeString units(false, reinterpret_cast<const char16_t*>(text.constData()), int32_t(text.size()));
    breaks->setText(units);
    Walked walked;
    while (walked.characters < limit && breaks->next() != icu::BreakIterator::DONE)
        walked = {walked.characters + 1, breaks->current()};
    return walked;
}

} // namespace

bool sameText(const QString& a, const QString& b) {
    return a == b || a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

bool sameText(const OptionalText& a, const OptionalText& b) { return a && b ? sameText(*a, *b) : !a && !b; }

qsizetype characterCount(const QString& text) {
    return isSimple(text) ? text.size() : walkCharacters(text, text.size()).characters;
}

QString firstCharacters(const QString& text, qsizetype count) {
    if (text.size() <= count)
        return text;
    return text.left(isSimple(text) ? std::max<qsizetype>(count, 0) : walkCharacters(text, count).units);
}
