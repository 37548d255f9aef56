#include "core/records/privacy/Sensitive.h"

#include "core/records/base/Hosts.h"
#include "core/records/privacy/SensitiveSites.h"
#include "core/records/text/L.h"

#include <algorithm>

namespace Sensitive {
namespace {

// "sextant" and "milford" begin with a word of the list and have nothing to do with it.
bool matches(const QString& token, const QString& word) {
    static const QStringList strictWords{"sex", "nude", "milf"};
    static const QStringList endings{"", "y", "s", "cam", "cams", "chat", "tube", "video", "videos", "x"};
    return token.startsWith(word) && (!strictWords.contains(word) || endings.contains(token.sliced(word.size())));
}

std::optional<Kind> kindOfHost(const QString& host) {
    if (const auto listed = Hosts::lookUp(SensitiveSites::listed(), host))
        return listed;

    // A top-level domain says nothing about the site.
    QStringList tokens = Hosts::tokens(host);
    if (!tokens.isEmpty())
        tokens.removeLast();
    for (const auto& group : SensitiveSites::hostWords()) {
        for (const QString& token : tokens) {
            if (std::ranges::any_of(group.words, [&](const QString& word) { return matches(token, word); }))
                return group.value;
        }
    }
    return std::nullopt;
}

bool isAdultTitle(const QString& title) {
    const QString lowerCase = title.toLower();
    return std::ranges::any_of(SensitiveSites::adultTitleWords(),
                               [&](const QString& word) { return lowerCase.contains(word); });
}

} // namespace

Guarded<QString> autoLabel;

std::optional<Kind> category(const OptionalText& domain, const OptionalText& title) {
    if (const auto kind = domain ? kindOfHost(Hosts::withoutWWW(domain->toLower())) : std::nullopt)
        return kind;
    return title && isAdultTitle(*title) ? std::optional(Kind::adult) : std::nullopt;
}

QString autoName() {
    const QString label = autoLabel.get();
    return label.isEmpty() ? L("Unnamed site") : label;
}

} // namespace Sensitive
