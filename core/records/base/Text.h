#pragma once

#include <QString>
#include <QStringList>

#include <optional>

using namespace Qt::StringLiterals;

// A text that may be absent. Absent and empty are different things.
using OptionalText = std::optional<QString>;

// Equal under Unicode canonical equivalence: "é" is the same text whether composed or not.
bool sameText(const QString& a, const QString& b);
bool sameText(const OptionalText& a, const OptionalText& b);

// Characters as a reader counts them (grapheme clusters), so that cutting never splits an emoji or an accent.
qsizetype characterCount(const QString& text);
QString firstCharacters(const QString& text, qsizetype count);
