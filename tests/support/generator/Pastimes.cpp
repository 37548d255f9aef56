#include "tests/support/generator/Pastimes.h"

#include <QUrl>

#include <map>

namespace {

Span window(const QString& bundleID, const QString& app, OptionalText title = {}) {
    return {.bundleID = bundleID, .app = app, .title = std::move(title)};
}

Span editor(const QString& file) {
    return window(u"com.microsoft.VSCode"_s, u"Visual Studio Code"_s, file + u" - harbour - Visual Studio Code"_s);
}

Span terminal(const QString& title) { return window(u"com.mitchellh.ghostty"_s, u"Ghostty"_s, title); }

Span note(const QString& name) { return window(u"md.obsidian"_s, u"Obsidian"_s, name + u" - Notes - Obsidian"_s); }

Span slack(const QString& channel) {
    return window(u"com.tinyspeck.slackmacgap"_s, u"Slack"_s, channel + u" | Harbour | Slack"_s);
}

Span browser(OptionalText title = {}) { return window(u"com.google.Chrome"_s, u"Google Chrome"_s, std::move(title)); }

Span page(const QString& url, const QString& title) {
    Span span = browser(title);
    span.url = url;
    span.domain = QUrl(url).host().remove(u"www."_s);
    return span;
}

Span incognito() {
    Span span = browser();
    span.domain = u"·incognito"_s;
    return span;
}

std::vector<Span> codingWindows() {
    return {
        editor(u"Scheduler.cpp"_s),
        terminal(u"~/src/harbour: ninja -C build"_s),
        editor(u"● Scheduler.cpp"_s),
        editor(u"Berth.h"_s),
        editor(u"SchedulerTest.cpp"_s),
        page(u"https://github.com/harbour/harbour/pull/{n}/files#diff-3"_s,
             u"Let tides move a berth's window by ines · Pull Request #{n}"_s),
        editor(u"TideTable.cpp"_s),
        terminal(u"git log --oneline | grep -i 'tide' > \"%s\" && echo 100%"_s),
        editor(u"CMakeLists.txt"_s),
        editor(u"std::map<Berth*, QList<Ship>> &amp; <b>friends</b>.md"_s),
        page(u"http://localhost:8080/berths?day=today"_s, u"Berths"_s),
        terminal(u""_s),
    };
}

std::vector<Span> researchWindows() {
    return {
        page(u"https://stackoverflow.com/questions/54{n}/interval-trees?utm_source=feed"_s,
             u"c++ - Merging overlapping intervals - Stack Overflow"_s),
        page(u"https://github.com/harbour/harbour/issues/{n}"_s, u"Issue #{n} · harbour/harbour"_s),
        page(u"https://en.cppreference.com/w/cpp/ranges"_s, u"Ranges library (since C++20) - cppreference.com"_s),
        editor(u"Berth.h"_s),
        page(u"https://www.google.com/search?q=tide+harmonic+constituents"_s,
             u"tide harmonic constituents - Google Search"_s),
        page(u"https://en.wikipedia.org/wiki/Theory_of_tides#Harmonic_analysis"_s, u"Theory of tides - Wikipedia"_s),
        page(u"https://stackoverflow.com/questions/54{n}/interval-trees#answer-2"_s,
             u"c++ - Merging overlapping intervals - Stack Overflow"_s),
        page(u"https://ja.wikipedia.org/wiki/%E6%BD%AE%E6%B1%90"_s, u"潮汐 - Wikipedia"_s),
        page(u"https://www.coursera.org/learn/oceanography"_s, u"Oceanography | Coursera"_s),
        page(u"chrome://newtab/"_s, u"New Tab"_s),
    };
}

std::vector<Span> writingWindows() {
    return {
        note(u"Berth planning, second draft"_s),
        note(u"This week"_s),
        page(u"https://www.figma.com/design/Kq81/Harbour?node-id=12-4"_s, u"Harbour – Figma"_s),
        page(u"https://docs.google.com/document/d/1xT9/edit"_s, u"Roadmap, \"final\" (2) - Google Docs"_s),
        note(u"Why the night shift keeps getting the oldest cranes, what the pilots said about it in March, and "
             "eleven things we could try before asking anybody for more money or another planning meeting"_s),
        note(u"ملاحظات الميناء ⚓"_s),
    };
}

std::vector<Span> askingWindows() {
    return {
        page(u"https://claude.ai/chat/{n}"_s, u"Scheduling with moving windows - Claude"_s),
        editor(u"Scheduler.cpp"_s),
        page(u"https://claude.ai/new"_s, u"Claude"_s),
        page(u"https://chatgpt.com/c/91be"_s, u"Naming a tide table"_s),
    };
}

std::vector<Span> chatWindows() {
    return {
        slack(u"#engineering"_s),
        slack(u"Inês Carvalho (DM)"_s),
        slack(u"#releases 🚀"_s),
        window(u"ru.keepcoder.Telegram"_s, u"Telegram"_s, u"Family 👨‍👩‍👧‍👦"_s),
        slack(u"#r&d"_s),
    };
}

std::vector<Span> mailWindows() {
    return {
        page(u"https://mail.google.com/mail/u/0/#inbox"_s, u"Inbox (3) - Gmail"_s),
        page(u"https://mail.google.com/mail/u/0/#inbox/FMfc"_s, u"Re: Fwd: Order {n}, \"berths\" & cranes - Gmail"_s),
        slack(u"#engineering"_s),
        page(u"https://calendar.google.com/calendar/u/0/r/week"_s, u"Google Calendar - This week"_s),
        window(u"org.gnome.Nautilus"_s, u"Files"_s, u"Downloads"_s),
    };
}

std::vector<Span> readingWindows() {
    return {
        page(u"https://news.ycombinator.com/"_s, u"Hacker News"_s),
        page(u"https://www.theguardian.com/international"_s, u"News, sport and opinion | The Guardian"_s),
        page(u"https://news.ycombinator.com/item?id={n}"_s, u"How container ports work | Hacker News"_s),
        page(u"https://www.bbc.com/news?ref=home"_s, u"Home - BBC News"_s),
        window(u"com.spotify.client"_s, u"Spotify"_s, u"Sigur Rós - Hoppípolla"_s),
    };
}

std::vector<Span> socialWindows() {
    return {
        page(u"https://www.reddit.com/r/sailing/"_s, u"r/sailing"_s),
        page(u"https://www.youtube.com/watch?v=a{n}&t=95"_s, u"Building a wooden boat, day {n} - YouTube"_s),
        page(u"https://x.com/home"_s, u"Home / X"_s),
        page(u"https://www.reddit.com/r/cpp/"_s, u"r/cpp"_s),
        page(u"https://lichess.org/"_s, u"lichess.org • Free Online Chess"_s),
    };
}

std::vector<Span> errandWindows() {
    return {
        page(u"https://www.amazon.com/s?k=rain+jacket"_s, u"Amazon.com : rain jacket"_s),
        page(u"https://www.booking.com/searchresults.html?ss=Porto"_s, u"Booking.com: Hotels in Porto"_s),
        page(u"https://www.paypal.com/myaccount/summary"_s, u"PayPal: Summary"_s),
        window(u"org.gnome.Nautilus"_s, u"Files"_s, u"=SUM(A1:A9), receipts\t2"_s),
        incognito(),
        browser(u"Settings"_s),
    };
}

std::vector<Span> meetingWindows() {
    return {
        window(u"us.zoom.xos"_s, u"Zoom"_s, u"Zoom Meeting"_s),
        window(u"us.zoom.xos"_s, u"Zoom"_s, u"Inês Carvalho's screen"_s),
    };
}

std::vector<Span> filmWindows() {
    return {
        page(u"https://www.youtube.com/watch?v=a81Kd0"_s, u"Building a wooden boat, part 41 - YouTube"_s),
        page(u"https://www.netflix.com/watch/8012"_s, u"Netflix"_s),
        page(u"https://www.youtube.com/watch?v=Zp40xq"_s, u"Crossing the Atlantic alone - YouTube"_s),
    };
}

} // namespace

const PastimeProfile& profile(Pastime pastime) {
    static const std::map<Pastime, PastimeProfile> profiles{
        {Pastime::coding, {codingWindows(), 1500, 110}},
        {Pastime::research, {researchWindows(), 480, 25}},
        {Pastime::writing, {writingWindows(), 1080, 150}},
        {Pastime::asking, {askingWindows(), 540, 90}},
        {Pastime::chat, {chatWindows(), 330, 120}},
        {Pastime::mail, {mailWindows(), 480, 70}},
        {Pastime::meeting, {meetingWindows(), 2700, 3, true}},
        {Pastime::reading, {readingWindows(), 600, 2}},
        {Pastime::social, {socialWindows(), 660, 12}},
        {Pastime::errands, {errandWindows(), 480, 20}},
        {Pastime::film, {filmWindows(), 2400, 0, true}},
    };
    return profiles.at(pastime);
}

const std::vector<Span>& phoneApplications() {
    static const std::vector<Span> applications{
        window(u"net.whatsapp.WhatsApp"_s, u"WhatsApp"_s),
        window(u"com.burbn.instagram"_s, u"Instagram"_s),
        window(u"com.apple.mobilesafari"_s, u"Safari"_s),
        window(u"com.reddit.Reddit"_s, u"Reddit"_s),
        window(u"com.google.ios.youtube"_s, u"YouTube"_s),
        window(u"com.spotify.client"_s, u"Spotify"_s),
        window(u"com.apple.Maps"_s, u"Maps"_s),
        window(u"com.amazon.Lassen"_s, u"Kindle"_s),
    };
    return applications;
}
