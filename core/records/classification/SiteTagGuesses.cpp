#include "core/records/base/Hosts.h"
#include "core/records/base/WordTable.h"
#include "core/records/classification/SiteTags.h"

#include <vector>

namespace {

// The first group with a matching word decides.
using Groups = std::vector<WordGroup<SiteTag>>;

const Groups& hostWords() {
    static const Groups groups{
        {SiteTag::work, {"console", "dashboard", "admin",   "analytics", "dev",    "api",   "cloud",   "docs",
                         "status",  "deploy",    "studio",  "app",       "vps",    "panel", "billing", "host",
                         "hosting", "preview",   "staging", "portal",    "manage", "my",    "account", "accounts"}},
        {SiteTag::ai, {"ai", "gpt", "llm", "chat"}},
        {SiteTag::chat, {"mail", "inbox", "messages"}},
        {SiteTag::video, {"video", "tv", "movie", "stream", "live"}},
        {SiteTag::read, {"news", "blog", "post", "times", "daily", "journal", "magazine", "press"}},
        {SiteTag::learn, {"learn", "course", "academy", "wiki", "edu", "school", "university"}},
        {SiteTag::shop, {"shop", "store", "mall", "buy", "market"}},
        {SiteTag::money, {"bank", "pay", "finance", "stock", "invest", "trade", "fund", "coin", "crypto"}},
        {SiteTag::play, {"game", "games", "play"}},
        {SiteTag::search, {"search", "map", "maps", "translate", "baike"}},
    };
    return groups;
}

const Groups& appWords() {
    static const Groups groups{
        {SiteTag::chat, {"slack", "teams", "zoom"}},
        {SiteTag::video, {"player", "video", "music", "podcast", "iina", "vlc", "infuse"}},
        {SiteTag::work, {"remote",   "drive",  "cloud",   "code",       "dev",
                         "terminal", "python", "agent",   "studio",     "scrcpy",
                         "editor",   "notes",  "mirror",  "continuity", "universalcontrol",
                         "screen",   "shot",   "capture", "clean",      "finder",
                         "file",     "vpn",    "clash",   "proxy"}},
        {SiteTag::read, {"reader", "rss", "news", "book"}},
        {SiteTag::money, {"stock", "trade", "futu", "tiger", "wallet", "bank"}},
    };
    return groups;
}

const Groups& genreWords() {
    static const Groups groups{
        {SiteTag::work, {"productivity", "business", "developer", "graphics", "design", "utilities", "photography"}},
        {SiteTag::social, {"social"}},
        {SiteTag::video, {"entertainment", "video", "music", "photo"}},
        {SiteTag::read, {"news", "book", "magazine"}},
        {SiteTag::learn, {"education", "reference"}},
        {SiteTag::money, {"finance"}},
        {SiteTag::shop, {"shopping"}},
        {SiteTag::play, {"game", "sports-games", "action", "puzzle"}},
        {SiteTag::life,
         {"lifestyle", "health", "fitness", "medical", "travel", "navigation", "food", "weather", "sports"}},
    };
    return groups;
}

template <class Matches>
std::optional<SiteTag> firstGroup(const Groups& groups, Matches matches) {
    for (const auto& group : groups) {
        if (std::ranges::any_of(group.words, matches))
            return group.value;
    }
    return std::nullopt;
}

// example.co.uk is taken to be what example.com is.
std::optional<SiteTag> typeOfComSibling(const QString& host) {
    static const QStringList commercialZones{"com", "co", "net", "org"};
    const QStringList labels = host.split(u'.', Qt::SkipEmptyParts);
    const qsizetype count = labels.size();
    if (count < 3 || labels.last().size() != 2 || !commercialZones.contains(labels[count - 2]))
        return std::nullopt;
    return Hosts::lookUp(SiteTags::builtin(), labels[count - 3] + u".com"_s);
}

} // namespace

SiteTag SiteTags::guess(const QString& lowerCaseDomain) {
    if (const auto sibling = typeOfComSibling(lowerCaseDomain))
        return *sibling;

    QStringList tokens = Hosts::tokens(lowerCaseDomain);
    if (tokens.isEmpty())
        return SiteTag::other;
    if (tokens.contains(u"edu") || tokens.contains(u"ac"))
        return SiteTag::learn;
    if (tokens.contains(u"gov"))
        return SiteTag::life;
    if (lowerCaseDomain == u"localhost" || lowerCaseDomain.front().isNumber())
        return SiteTag::work;

    // Anyone can buy a name under ".shop" or ".dev".
    tokens.removeLast();
    return firstGroup(hostWords(), [&](const QString& word) { return tokens.contains(word); }).value_or(SiteTag::other);
}

SiteTag SiteTags::guessApp(const QString& bundleID) {
    const QString id = bundleID.toLower();
    if (id.startsWith(u"com.anthropic.") || id.startsWith(u"com.openai.") || id.startsWith(u"ai.") ||
        id.contains(u"gemini") || id.contains(u".ai."))
        return SiteTag::ai;
    if (id.startsWith(u"com.electron.lark") || id.startsWith(u"com.bytedance."))
        return SiteTag::chat;
    return firstGroup(appWords(), [&](const QString& word) { return id.contains(word); }).value_or(SiteTag::other);
}

std::optional<SiteTag> SiteTags::fromGenre(const QString& genre) {
    const QString text = genre.toLower().remove(u"public.app-category."_s);
    return firstGroup(genreWords(), [&](const QString& word) { return text.contains(word); });
}
