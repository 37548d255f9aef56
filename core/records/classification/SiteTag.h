#pragma once

#include "core/records/base/RawValue.h"

// The type of an application or a site, as the person sees it.
enum class SiteTag {
    work,
    ai,
    mine,
    chat,
    social,
    video,
    read,
    learn,
    search,
    shop,
    money,
    life,
    play,
    browser,
    other
};

template <>
inline constexpr auto rawValues<SiteTag> =
    std::array{"work",   "ai",   "mine",  "chat", "social", "video",   "read", "learn",
               "search", "shop", "money", "life", "play",   "browser", "other"};

// In the interface language.
QString label(SiteTag tag);
