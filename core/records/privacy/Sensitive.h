#pragma once

#include "core/records/base/Guarded.h"
#include "core/records/base/RawValue.h"

// Kinds of site that people would rather not have on record.
namespace Sensitive {

enum class Kind { adult, dating, gambling };

// A stored domain that begins with this names no host.
constexpr QChar markerCharacter = u'·';
// The pseudo-domain of a site of a private kind.
inline const QString marker = u"·private"_s;
// The pseudo-domain of a private-browsing window.
inline const QString incognito = u"·incognito"_s;

// By the host, and failing that by the words of the title.
std::optional<Kind> category(const OptionalText& domain, const OptionalText& title);

// That of the rules last loaded or saved.
extern Guarded<QString> autoLabel;
// The name under which private visits are shown.
QString autoName();

} // namespace Sensitive

template <>
inline constexpr auto rawValues<Sensitive::Kind> = std::array{"adult", "dating", "gambling"};
