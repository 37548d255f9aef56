#include "core/looks/DayText.h"
#include "core/looks/Ink.h"
#include "core/looks/SkinBackdrop.h"
#include "core/records/classification/SiteTag.h"
#include "tests/core/looks/Pictures.h"

TEST(Skin, ReadsItsNamesExactlyAndItsFormerNamesOnlyFromTheSettings) {
    for (const Skin skin : Skin::allCases())
        EXPECT_EQ(Skin::fromStored(skin.rawValue()), skin);
    EXPECT_EQ(Skin::fromRawValue(u"forest"), Skin::forest);
    EXPECT_EQ(Skin::fromStored(u"ridge"), Skin::mountain);
    EXPECT_EQ(Skin::fromStored(u"horizon"), Skin::sea);
    EXPECT_EQ(Skin::fromStored(u"instrument"), Skin::stars);
    EXPECT_FALSE(Skin::fromRawValue(u"ridge"));
    for (const char16_t* unknown : {u"Mountain", u"ocean", u""})
        EXPECT_FALSE(Skin::fromStored(unknown));
}

TEST(RGB, MixesNoFurtherThanEitherEnd) {
    const RGB from = 0x16233A;
    const RGB to = 0xFF7F50;
    EXPECT_EQ(from, RGB(22 / 255.0, 35 / 255.0, 58 / 255.0));
    EXPECT_EQ(from.mix(to, 1.5), to);
    EXPECT_EQ(from.mix(to, -0.2), from);
    EXPECT_EQ(from.mix(to, NAN), from);
}

TEST(Skin, TonesVaryTheShadeOfTheirLayer) {
    const Skin mountain = Skin::mountain;
    EXPECT_EQ(mountain.tone(SiteTag::social).color().name(), u"#b3c3d7"_s);
    EXPECT_EQ(mountain.tone(SiteTag::video).color().name(), u"#8295af"_s);
    EXPECT_EQ(mountain.tone(SiteTag::other), mountain.parts()[1].mix(mountain.ground(), 0.55));

    for (const Skin skin : Skin::allCases()) {
        EXPECT_EQ(skin.tone(SiteTag::ai), skin.parts()[0]);
        EXPECT_EQ(skin.tone(SiteTag::work), skin.parts()[1]);
        EXPECT_EQ(skin.tone(SiteTag::chat), skin.parts()[2]);
        QSet<QRgb> tones;
        for (const SiteTag type : allCases<SiteTag>())
            tones.insert(skin.tone(type).color().rgb());
        EXPECT_EQ(tones.size(), 15) << "two types share a colour";
    }
}

TEST(Ink, TreatsOnlyTheMountainAsALightPage) {
    const Ink light = Ink::forAppearance(false);
    const Ink sea(Skin::sea);
    EXPECT_EQ(Ink::forAppearance(true), Ink(Skin::moon));
    EXPECT_EQ(light.face().name(), u"#ffffff"_s);
    EXPECT_EQ(sea.face().name(), u"#1c4f63"_s);
    EXPECT_EQ(light.run().name(), u"#e0602f"_s);
    EXPECT_EQ(sea.run().name(), u"#ffa45c"_s);
    EXPECT_EQ(light.screens().name(), u"#2b4468"_s);
    EXPECT_EQ(sea.screens().name(), u"#2a94a4"_s);
    EXPECT_TRUE(sea.dark() && !sea.skin.darkSky());
}

TEST(SkinBackdrop, DeepensFromTheMiddleDown) {
    const QImage image = renderFigure(SkinBackdrop{Skin::sea}, {4, 200});
    EXPECT_THAT(image.pixelColor(0, 99), looksLike(0x0B4257, 0));
    EXPECT_THAT(image.pixelColor(0, 199), looksLike(0x072E40));
    EXPECT_EQ(SkinBackdrop::top(Skin::desert).name(), u"#2d5573"_s);
}

TEST(DayText, RoundsDurationsAndCutsClockTimes) {
    const std::pair<double, const char*> durations[] = {{5400, "1:30"},   {29, "0:00"},     {30, "0:01"},
                                                        {3599.9, "1:00"}, {86400, "24:00"}, {NAN, "0:00"}};
    for (const auto& [seconds, text] : durations)
        EXPECT_EQ(dayHM(seconds), text);
    const std::pair<double, const char*> times[] = {
        {7.5, "07:30"}, {13.999, "13:59"}, {0.25, "00:15"}, {24, "24:00"}, {NAN, "00:00"}};
    for (const auto& [hour, text] : times)
        EXPECT_EQ(dayClock(hour), text);
}
