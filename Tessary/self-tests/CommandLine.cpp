#include "Tessary/self-tests/CommandLine.h"

#include "core/looks/Skin.h"

CommandLine::CommandLine(int argc, char** argv) {
    for (int index = 0; index < argc; ++index)
        m_arguments.append(QString::fromLocal8Bit(argv[index]));
}

std::optional<QStringList> CommandLine::operands(const QString& word, int count) const {
    const qsizetype index = m_arguments.indexOf(word);
    if (index < 0 || index + count >= m_arguments.size())
        return std::nullopt;
    return m_arguments.mid(index + 1, count);
}

OptionalText CommandLine::after(const QString& word) const {
    const auto found = operands(word, 1);
    return found ? OptionalText(found->first()) : std::nullopt;
}

OptionalText CommandLine::afterPrefix(const QString& prefix) const {
    for (const QString& argument : m_arguments) {
        if (argument.startsWith(prefix))
            return argument.mid(prefix.size());
    }
    return {};
}

Skin CommandLine::look() const {
    for (const Skin skin : Skin::allCases()) {
        if (has(skin.rawValue()))
            return skin;
    }
    return Skin::mountain;
}
