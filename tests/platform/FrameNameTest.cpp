#include "platform/freedesktop/FrameName.h"

#include "tests/support/Testing.h"

using FrameName::Match;

TEST(FrameName, tellsPrivateWindowsInEveryLanguagesPunctuation) {
    const struct {
        QString title;
        QString frame;
        Match match;
        bool isPrivate;
    } cases[] = {
        {"News - Chromium", "News - Chromium", Match::sameTitle, false},
        {"News - Chromium", "News - Chromium (Incognito)", Match::sameTitle, true},
        {"News - Chromium", "News - Chromium (Guest)", Match::sameTitle, true},
        {"News – Chromium", "News – Chromium (anonym)", Match::sameTitle, true},
        {"News - Chromium", "News - Chromium（シークレット モード）", Match::sameTitle, true},
        {"News - Chromium", "News - Chromium(ছদ্মবেশী)", Match::sameTitle, true},
        {"„News“ – „Chromium“", "„„News“ – „Chromium““ (inkognito)", Match::sameTitle, true},
        {"\u200eNews - Chromium", "\u200eNews - Chromium (x)\u200f", Match::sameTitle, true},
        {"News: Chromium", "News: es reprodueix: Chromium (incògnit)", Match::samePage, true},
        {"Film - Google Chrome", "Film - Audio playing - Google Chrome", Match::samePage, false},
        {"Film - Google Chrome", "Film - Audio playing - Google Chrome (Incognito)", Match::samePage, true},
        {"News - Google Chrome", "News - Google Chrome - Alex (Work)", Match::sameTitle, false},
        {"Chromium - x - Chromium", "Chromium - x - Chromium (Incognito)", Match::sameTitle, true},
        {"News - [InPrivate] - Microsoft Edge", "News - [InPrivate] - Microsoft Edge", Match::sameTitle, true},
        // In Russian the profile is in brackets too.
        {"News – Chromium", "News – Chromium (Пользователь 1)", Match::sameTitle, false},
        {"News – Chromium", "News – Chromium (Ваш Chromium)", Match::sameTitle, false},
        {"News – Chromium", "News – Chromium (инкогнито)", Match::sameTitle, true},
        {"News – Chromium", "News – Chromium (гость)", Match::sameTitle, true},
        {"News – Chromium", "News – Chromium (Анонімний перегляд)", Match::sameTitle, true},
        {"News – Chromium", "News – Chromium (без архивирања)", Match::sameTitle, true},
        {"Chromium (Обзор - Chromium", "Chromium (Обзор - Chromium(ছদ্মবেশী)", Match::sameTitle, true},
        // The windows of web applications do not name the browser.
        {"Inbox (3)", "Inbox (3)", Match::sameTitle, false},
        {"Inbox (3)", "Inbox (3) (Incognito)", Match::sameTitle, true},
        {"Inbox - Mail", "Inbox - Mail - Audio playing (Incognito)", Match::sameTitle, true},
    };
    for (const auto& [title, frame, match, isPrivate] : cases) {
        EXPECT_EQ(FrameName::match(frame, title), match) << frame.toStdString();
        EXPECT_EQ(FrameName::isPrivate(frame, title), isPrivate) << frame.toStdString();
    }
}

TEST(FrameName, tellsAPrivateWindowWhosePageHasNoTitleYet) {
    const std::pair<QString, bool> cases[] = {
        {" (Incognito)", true},
        {"(Incognito)", true},
        {"\u200e (Incognito)\u200f", true},
        {"（シークレット モード）", true},
        {"Chromium (Incognito)", true},
        {" - Google Chrome Beta (Incognito)", true},
        {"Inbox (Incognito)", false},
        {"Inbox - Chromium (Incognito)", false},
        {"Chromium - x - Chromium (Incognito)", false},
        {"Chromium Notes (Incognito)", false},
        {"", false},
    };
    for (const auto& [name, namesNoPage] : cases)
        EXPECT_EQ(FrameName::namesNoPage(name), namesNoPage) << name.toStdString();
}

TEST(FrameName, otherWindowsDoNotMatch) {
    EXPECT_EQ(FrameName::match("News of the day - Chromium", "News - Chromium"), Match::none);
    EXPECT_EQ(FrameName::match("", "News - Chromium"), Match::none);
    EXPECT_EQ(FrameName::match("", ""), Match::none);
}

TEST(FrameName, namesTheBrowserThatEndsAWindowsTitle) {
    const std::pair<QString, QString> cases[] = {
        {"News - Chromium", "Chromium"},
        {"News – Google Chrome Beta", "Google Chrome Beta"},
        {"„News“ – „Microsoft Edge“", "Microsoft Edge"},
        {"Chromium - notes", ""},
        {"News - Mozilla Firefox", ""},
        {"Chromium", ""},
    };
    for (const auto& [title, product] : cases) {
        EXPECT_EQ(FrameName::productOf(title), product) << title.toStdString();
    }
}
