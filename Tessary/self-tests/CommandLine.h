#pragma once

#include "core/records/base/Text.h"

class Skin;

// The program's arguments, its own path included. Words match exactly, wherever they stand.
class CommandLine {
public:
    explicit CommandLine(QStringList arguments) : m_arguments(std::move(arguments)) {}
    CommandLine(int argc, char** argv);

    bool has(const QString& word) const { return m_arguments.contains(word); }
    // The `count` arguments behind the word's first occurrence, if there are that many.
    std::optional<QStringList> operands(const QString& word, int count) const;
    // The same for one argument.
    OptionalText after(const QString& word) const;
    // The rest of the first argument that begins with the prefix.
    OptionalText afterPrefix(const QString& prefix) const;
    // The first of the looks, in their own order, whose name is an argument; else the mountain.
    Skin look() const;

private:
    QStringList m_arguments;
};
