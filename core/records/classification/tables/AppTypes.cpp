#include "core/records/base/WordTable.h"
#include "core/records/classification/tables/LinuxApps.h"

namespace {

SiteTags::Table typesOf(const Classifier::Table& categories) {
    SiteTags::Table types;
    for (const auto [bundleID, category] : categories.asKeyValueRange()) {
        switch (category) {
        case Category::deep: types.insert(bundleID, SiteTag::work); break;
        case Category::comms:
        case Category::meeting: types.insert(bundleID, SiteTag::chat); break;
        case Category::distraction: types.insert(bundleID, SiteTag::video); break;
        case Category::other: break;
        }
    }
    return types;
}

} // namespace

const SiteTags::Table& SiteTags::builtinApps() {
    static const Table table = wordTable<SiteTag>(
        {
            {SiteTag::ai,
             {"com.anthropic.claudefordesktop", "com.openai.chat", "com.anthropic.claude", "com.openai.codex",
              "com.todesktop.230313mzl4w4u92", "com.google.Gemini", "ai.perplexity.mac", "com.deepseek.chat",
              "com.moonshot.kimichat", "com.larus.nova"}},
            {SiteTag::social,
             {"com.xingin.discover", "com.reddit.Reddit", "com.burbn.instagram", "com.atebits.Tweetie2",
              "com.sina.weibo", "com.zhihu.ios", "com.zhiliaoapp.musically", "com.ss.iphone.ugc.Aweme",
              "com.ruguoapp.jike", "com.douban.frodo"}},
            {SiteTag::read,
             {"com.caixinmedia.client", "com.apple.news", "com.apple.iBooks", "com.apple.iBooksX", "com.amazon.Lassen",
              "com.tencent.weread"}},
            {SiteTag::work,
             {"com.apple.finder", "com.apple.systempreferences", "com.apple.Preferences", "com.apple.ActivityMonitor",
              "com.apple.AppStore"}},
            {SiteTag::chat, {"com.tencent.xin", "com.tencent.xinWeChat"}},
        },
        typesOf(Classifier::builtinBundles()));
    return table;
}

const SiteTags::Table& linuxAppTypes() {
    static const SiteTags::Table table = typesOf(linuxApps());
    return table;
}

const QSet<QString>& SiteTags::browsers() {
    static const QSet<QString> bundleIDs{
        "com.apple.Safari",       "com.google.Chrome",          "com.google.Chrome.beta", "com.brave.Browser",
        "com.microsoft.edgemac",  "company.thebrowser.Browser", "com.vivaldi.Vivaldi",    "com.citrolabs.ego.lite",
        "company.thebrowser.dia", "ai.perplexity.comet",        "org.mozilla.firefox",    "com.operasoftware.Opera",
        "com.kagi.kagimacOS",     "org.chromium.Chromium",      "com.apple.mobilesafari", "com.google.chrome.ios",
        "com.microsoft.msedge"};
    return bundleIDs;
}
