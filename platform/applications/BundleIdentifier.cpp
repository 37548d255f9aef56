#include "platform/applications/BundleIdentifier.h"

#include <QHash>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

struct WellKnown {
    const char* bundleID;
    const char* names; // As packaged natively, as a snap and as a Flatpak; in lower case.
};

constexpr WellKnown wellKnownApplications[] = {
    {"com.halvorn.tessary", "velmora"},
    {"com.google.Chrome", "google-chrome google-chrome-stable com.google.chrome"},
    {"com.google.Chrome.beta", "google-chrome-beta google-chrome-unstable com.google.chromedev"},
    {"org.chromium.Chromium", "chromium chromium-browser chromium_chromium org.chromium.chromium "
                              "io.github.ungoogled_software.ungoogled_chromium"},
    {"com.brave.Browser", "brave brave-browser brave-browser-beta brave-browser-nightly brave_brave com.brave.browser"},
    {"com.microsoft.edgemac", "microsoft-edge microsoft-edge-beta microsoft-edge-dev com.microsoft.edge"},
    {"com.vivaldi.Vivaldi", "vivaldi vivaldi-stable vivaldi-snapshot com.vivaldi.vivaldi"},
    {"com.operasoftware.Opera", "opera com.opera.opera"},
    {"org.mozilla.firefox", "firefox firefox-esr firefox_firefox"},
    {"com.microsoft.VSCode", "code code-oss code_code codium vscodium com.visualstudio.code com.vscodium.codium"},
    {"com.todesktop.230313mzl4w4u92", "cursor"},
    {"dev.zed.Zed", "zed"},
    {"com.sublimetext.4", "sublime_text com.sublimetext.three"},
    {"com.google.android.studio", "jetbrains-studio android-studio com.google.androidstudio"},
    {"dev.warp.Warp-Stable", "dev.warp.warp"},
    {"com.mitchellh.ghostty", "ghostty"},
    {"md.obsidian", "obsidian md.obsidian.obsidian"},
    {"com.tinyspeck.slackmacgap", "slack slack_slack com.slack.slack"},
    {"com.hnc.Discord", "discord com.discordapp.discord"},
    {"ru.keepcoder.Telegram", "telegramdesktop telegram-desktop org.telegram.desktop"},
    {"com.tencent.xinWeChat", "wechat com.tencent.wechat"},
    {"com.tencent.mqq", "qq com.qq.qq"},
    {"com.bytedance.lark.Feishu", "bytedance-feishu feishu"},
    {"us.zoom.xos", "zoom us.zoom.zoom"},
    {"com.microsoft.teams2", "teams-for-linux com.github.ismaelmartinez.teams_for_linux"},
    {"com.tencent.meeting", "wemeetapp com.tencent.wemeet"},
    {"com.spotify.client", "spotify spotify_spotify"},
};

const QHash<QString, QString>& identifiersByName() {
    static const auto table = [] {
        QHash<QString, QString> result;
        for (const auto& [bundleID, names] : wellKnownApplications) {
            for (const QString& name : QString::fromLatin1(names).split(u' '))
                result.insert(name, QString::fromLatin1(bundleID));
        }
        return result;
    }();
    return table;
}

} // namespace

QString BundleIdentifier::own() { return u"com.halvorn.tessary"_s; }

std::optional<QString> BundleIdentifier::wellKnown(const QString& name) {
    const QString key = name.toLower().replace(u' ', u'-');
    if (const auto found = identifiersByName().constFind(key); found != identifiersByName().cend())
        return *found;
    if (const auto family = "jetbrains-"_L1; key.startsWith(family))
        return u"com.jetbrains."_s + key.mid(family.size());
    return {};
}

QString BundleIdentifier::of(const QString& name) {
    return wellKnown(name).value_or(name.contains(u'.') ? name : u"linux."_s + name);
}
