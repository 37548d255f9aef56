#include "core/records/base/WordTable.h"
#include "core/records/classification/Classifier.h"

const Classifier::Table& Classifier::builtinBundles() {
    static const Table table = wordTable<Category>({
        {Category::deep,
         {"com.apple.dt.Xcode",
          "com.microsoft.VSCode",
          "com.todesktop.230313mzl4w4u92",
          "dev.zed.Zed",
          "com.sublimetext.4",
          "com.jetbrains.*",
          "com.google.android.studio",
          "com.apple.Terminal",
          "com.googlecode.iterm2",
          "dev.warp.Warp-Stable",
          "com.mitchellh.ghostty",
          "com.anthropic.claudefordesktop",
          "com.openai.chat",
          "md.obsidian",
          "notion.id",
          "com.apple.iWork.Pages",
          "com.apple.iWork.Numbers",
          "com.apple.iWork.Keynote",
          "com.microsoft.Word",
          "com.microsoft.Excel",
          "com.microsoft.Powerpoint",
          "com.figma.Desktop",
          "com.bohemiancoding.sketch3",
          "com.adobe.Photoshop",
          "com.apple.FinalCut",
          "com.ulyssesapp.mac",
          "com.apple.Notes",
          "com.apple.Preview",
          "com.readdle.PDFExpert-Mac",
          "com.apple.mobilenotes",
          "com.anthropic.claude"}},
        {Category::comms, {"com.tinyspeck.slackmacgap", "com.tencent.xinWeChat",     "com.apple.mail",
                           "com.apple.MobileSMS",       "ru.keepcoder.Telegram",     "com.hnc.Discord",
                           "com.electron.lark",         "com.bytedance.lark.Feishu", "com.readdle.smartemail-Mac",
                           "com.superhuman.electron",   "net.whatsapp.WhatsApp",     "com.microsoft.Outlook",
                           "com.tencent.xin",           "com.bytedance.ee.lark",     "com.google.Gmail",
                           "com.apple.mobilephone",     "com.apple.InCallService",   "com.apple.mobilemail",
                           "com.tencent.mqq",           "ph.telegra.Telegraph"}},
        {Category::meeting,
         {"us.zoom.xos", "com.microsoft.teams2", "com.tencent.meeting", "com.apple.FaceTime", "us.zoom.videomeetings"}},
        {Category::distraction,
         {"com.apple.TV", "com.apple.Music", "com.spotify.client", "com.apple.news", "com.xingin.discover",
          "com.reddit.Reddit", "com.burbn.instagram", "com.zhiliaoapp.musically", "com.ss.iphone.ugc.Aweme",
          "tv.danmaku.bilianime", "com.sina.weibo", "com.google.ios.youtube", "com.atebits.Tweetie2",
          "com.netflix.Netflix", "com.zhihu.ios", "com.caixinmedia.client", "com.amazon.Lassen", "com.apple.podcasts",
          "com.apple.iBooks"}},
    });
    return table;
}

const Classifier::Table& Classifier::builtinDomains() {
    static const Table table = wordTable<Category>({
        {Category::deep,
         {"github.com", "gitlab.com", "stackoverflow.com", "docs.google.com", "notion.so", "figma.com", "linear.app",
          "atlassian.net", "overleaf.com", "claude.ai", "chatgpt.com", "developer.apple.com", "developer.mozilla.org",
          "cppreference.com", "arxiv.org", "vercel.com", "localhost"}},
        {Category::comms,
         {"mail.google.com", "outlook.live.com", "outlook.office.com", "slack.com", "discord.com", "whatsapp.com",
          "telegram.org", "messenger.com", "mail.proton.me", "feishu.cn"}},
        {Category::meeting, {"meet.google.com", "zoom.us", "teams.microsoft.com", "webex.com"}},
        {Category::distraction,
         {"youtube.com", "netflix.com", "twitch.tv", "bilibili.com", "x.com", "twitter.com", "facebook.com",
          "instagram.com", "reddit.com", "tiktok.com", "douyin.com", "weibo.com", "zhihu.com", "xiaohongshu.com",
          "bsky.app", "news.ycombinator.com", "nytimes.com", "cnn.com", "theguardian.com"}},
    });
    return table;
}
