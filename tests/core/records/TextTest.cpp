#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"
#include "core/records/text/Language.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Testing.h"

#include <atomic>
#include <thread>

namespace {

TEST(L, fillsPlaceholdersAndSurvivesWrongOnes) {
    const std::pair<const char*, QString> cases[] = {{"%@ has %d", "%@ Ada has 1,200"},
                                                     {"%2$lld for %1$@", "1,200 for %@ Ada"},
                                                     {"none", "none"},
                                                     {"%d and %@ and %@.", "%@ Ada and 1,200 and ."},
                                                     {"%9$@%n%s 5%% 100%", "%n%s 5% 100%"},
                                                     {"%9999999d", "%9999999d"}};
    for (const auto& [format, text] : cases)
        EXPECT_EQ(L(format, u"%@ Ada"_s, 1200), text);
    EXPECT_EQ(L("%02d:%.1f", 7, 2.25), "07:2.2");
    EXPECT_EQ(L("50%% %d"), "50%% %d");
}

TEST(Fmt, roundsDurationsToMinutesAndNumbersHalfToEven) {
    const std::pair<Seconds, QString> cases[] = {{29, "0m"},      {89, "1m"},       {90, "2m"},  {3599, "1h"},
                                                 {3630, "1h 1m"}, {360000, "100h"}, {-10, "0m"}, {NAN, ""}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Fmt::duration(seconds), text);
    // A screen reader hears the units as words, and a time of day would be what it made of "1:01".
    const std::pair<Seconds, QString> spoken[] = {
        {29, "0 minutes"}, {60, "1 minute"}, {3600, "1 hour"}, {3630, "1 hour, 1 minute"}, {NAN, ""}};
    for (const auto& [seconds, text] : spoken)
        EXPECT_EQ(Fmt::spokenDuration(seconds), text);
    EXPECT_EQ(Fmt::percent(0.125), "12%");
    EXPECT_EQ(Fmt::number(2.5, 0), "2");
    EXPECT_EQ(Fmt::number(1, 2), "1.00");
    EXPECT_EQ(Fmt::list({"a", "b", "c"}), "a, b, and c");
    EXPECT_EQ(Fmt::list({}), "");
}

TEST(Fmt, writesEachInterfaceLanguageItsOwnWay) {
    const std::pair<QString, QString> cases[] = {
        {"zh-Hans", "3月30日|09:05|1小时5分钟|12,345"}, {"zh-Hant", "3月30日|上午9:05|1小時5分鐘|12,345"},
        {"ja", "3月30日|9:05|1時間5分|12,345"},         {"ko", "3월 30일|오전 9:05|1시간 5분|12,345"},
        {"de", "30. März|09:05|1 Std. 5 Min.|12.345"},  {"fr", "30 mars|09:05|1h 5min|12 345"},
        {"es", "30 mar|9:05|1h 5min|12.345"},           {"it", "30 mar|09:05|1h 5min|12.345"},
        {"pt-BR", "30 de mar.|09:05|1 h 5 min|12.345"}, {"nl", "30 mrt|09:05|1 u 5 m|12.345"},
        {"sv", "30 mars|09:05|1h 5m|12 345"},           {"en", "Mar 30|9:05 AM|1h 5m|12,345"}};
    const Seconds day = berlinTime(2025, 3, 30);
    for (const auto& [language, expected] : cases) {
        Language::activate({language});
        const QStringList texts{Fmt::date(day, "MMMd"), Fmt::clock(8 * 3600 + 300, day), Fmt::duration(3900),
                                Fmt::integer(12345)};
        EXPECT_EQ(texts.join(u'|').simplified(), expected);
    }
}

// One thread writes the process's first date and another, just after, asks for the week's first day. ICU readies its
// shared data in a way ThreadSanitizer cannot follow, so only the formatters' one lock orders the two.
TEST(Fmt, isTheSameFromEveryThread) {
    const Seconds day = berlinTime(2025, 3, 30);
    std::atomic<bool> written = false;
    QString date;
    Qt::DayOfWeek firstWeekday{};
    {
        const std::jthread writer([&] {
            date = Fmt::date(day, "MMMd", berlin());
            written.store(true, std::memory_order_relaxed);
        });
        const std::jthread asker([&] {
            while (!written.load(std::memory_order_relaxed))
                std::this_thread::yield();
            firstWeekday = Fmt::firstWeekday();
        });
    }
    EXPECT_EQ(date, "Mar 30");
    EXPECT_EQ(firstWeekday, Qt::Sunday);
}

TEST(Language, isTheFirstOfferedOneAndKeepsThePersonsRegion) {
    EXPECT_EQ(Language::best({"pl-PL", "de-AT", "fr"}), "de");
    EXPECT_EQ(Language::best({"zh_TW"}), "zh-Hant");
    EXPECT_EQ(Language::best({"pt-PT"}), "pt-BR");
    EXPECT_EQ(Language::best({"pl", "C"}), "en");
    EXPECT_EQ(Fmt::localeFor("fr", "fr_CA"), "fr_CA");
    EXPECT_EQ(Fmt::localeFor("en", "de_DE"), "en_DE");
    EXPECT_EQ(Fmt::localeFor("pt-BR", "en_US"), "pt_US");
    EXPECT_EQ(Fmt::localeFor("zh-Hant", "zh_CN"), "zh_Hant_CN");
}

TEST(Text, isCountedAndCutInWholeCharacters) {
    const QString text = u"e\u0301👩‍👩‍👧x"_s;
    EXPECT_EQ(characterCount(text), 3);
    EXPECT_EQ(firstCharacters(text, 2), text.chopped(1));
    EXPECT_TRUE(sameText(firstCharacters(text, 1), u"é"_s));
    EXPECT_FALSE(sameText(OptionalText(""), OptionalText()));
}

} // namespace
