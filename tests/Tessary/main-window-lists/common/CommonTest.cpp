#include "Tessary/main-window-lists/common/InstrumentSheet.h"
#include "Tessary/main-window-lists/common/RowIcon.h"
#include "Tessary/main-window-lists/common/SiteIcons.h"
#include "Tessary/main-window-lists/common/TypeBar.h"
#include "Tessary/widgets/view/ViewHost.h"
#include "tests/support/Screen.h"
#include "tests/support/Testing.h"

#include <QBuffer>
#include <QSignalSpy>

namespace {

QByteArray png(Qt::GlobalColor color) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(color);
    QBuffer file;
    image.save(&file, "PNG");
    return file.data();
}

TEST(InstrumentSheet, DurationsRoundAndClockTimesCutAndWrap) {
    const std::tuple<Seconds, QString, QString> cases[] = {
        {29.9, "0:00", "00:00"},   {30, "0:01", "00:00"},     {3570, "1:00", "00:59"},
        {86400, "24:00", "00:00"}, {90000, "25:00", "01:00"}, {std::nan(""), "0:00", "00:00"},
    };
    for (const auto& [seconds, duration, time] : cases) {
        EXPECT_EQ(InstrumentSheet::hm(seconds), duration);
        EXPECT_EQ(InstrumentSheet::clock24(seconds), time);
    }
    EXPECT_EQ(InstrumentSheet::signedHM(0), "+0:00");
    EXPECT_EQ(InstrumentSheet::signedHM(-4200), "−1:10");
}

TEST(SiteIcons, ASiteShowsItsOwnIconOrElseThatOfItsParentDomain) {
    SiteIcons icons([] {
        return SiteIcons::Favicons{{"docs.own.org", png(Qt::red)},
                                   {"own.org", png(Qt::green)},
                                   {"broken.own.org", "not an image"},
                                   {"x.lent.org", png(Qt::blue)}};
    });
    EXPECT_TRUE(icons.icon("own.org").isNull());
    ASSERT_TRUE(QSignalSpy(&icons, &SiteIcons::iconsChanged).wait());

    const std::pair<QString, QColor> cases[] = {
        {"docs.own.org", Qt::red}, {"own.org", Qt::green}, {"broken.own.org", Qt::green}, {"y.lent.org", Qt::blue}};
    for (const auto& [domain, color] : cases)
        EXPECT_EQ(icons.icon(domain).toImage().pixelColor(0, 0), color) << qPrintable(domain);
    EXPECT_TRUE(icons.icon("org").isNull());
    EXPECT_TRUE(icons.icon("").isNull());
}

TEST(RowIcon, ATilesHueFollowsFromTheDomain) {
    EXPECT_EQ(RowIcon::tileColor("abc").hsvHue(), 218);
    EXPECT_EQ(RowIcon::tileColor("").hsvHue(), 0);
}

TEST(TypeBar, DividesTheBarByShareAndLeavesOutSlivers) {
    const Ink ink(Skin::sea);
    ViewHost host([&] {
        return TypeBar({{SiteTag::work, 7500}, {SiteTag::ai, 2421}, {SiteTag::chat, 40}, {SiteTag::play, 39}}, ink, 10);
    });
    const Screen screen(host, {404, 60});

    EXPECT_EQ(screen.texts(), QStringList({label(SiteTag::work), "2 hours, 5 minutes", label(SiteTag::ai), "40 minutes",
                                           label(SiteTag::chat), "1 minute"}));
    const QImage picture = host.grab().toImage();
    EXPECT_EQ(picture.pixel(298, 5), ink.tag(SiteTag::work).rgb());
    EXPECT_EQ(picture.pixel(303, 5), ink.tag(SiteTag::ai).rgb());
}

} // namespace
