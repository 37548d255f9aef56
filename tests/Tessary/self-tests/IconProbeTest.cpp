#include "tests/Tessary/self-tests/SelfTestRun.h"

#include <QImage>
#include <QTemporaryDir>

TEST(IconProbe, WritesAPngThatIsOpaqueWhenFull) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"icon"_s);

    EXPECT_THAT(SelfTestRun({u"--icon"_s, path, u"sea"_s}).lines, testing::ElementsAre("TERMINAL OK"));
    EXPECT_EQ(QImage(path, "PNG").size(), QSize(1024, 1024));
    EXPECT_EQ(QImage(path, "PNG").pixelColor(0, 0).alpha(), 0);

    EXPECT_EQ(SelfTestRun({u"full"_s, u"--icon"_s, path, u"sea"_s}).status, 0);
    EXPECT_EQ(QImage(path, "PNG").pixelColor(0, 0).name(QColor::HexArgb), "#ffc4e3e8");
}

TEST(IconProbe, IsSkippedForAnUnknownLookAndFailsOnAnUnwritablePath) {
    EXPECT_FALSE(SelfTestRun({u"--icon"_s, u"/dev/full"_s, u"ridge"_s}).status);
    EXPECT_EQ(SelfTestRun({u"--icon"_s, u"/dev/full"_s, u"mountain"_s}).status, 1);
}
