#include "Tessary/looks/SkinStore.h"
#include "Tessary/main-window-model/TodayModel.h"
#include "core/looks/SkinBackdrop.h"
#include "tests/Tessary/self-tests/SelfTestRun.h"

#include <QImage>
#include <QScopedValueRollback>
#include <QTemporaryDir>

namespace {

class RenderSelfTest : public testing::Test {
protected:
    QImage rendered(const QStringList& words) const {
        const QString path = m_folder.filePath(u"screen.png"_s);
        EXPECT_THAT(SelfTestRun(QStringList{"--render-selftest", path} + words).lines,
                    testing::ElementsAre("TERMINAL OK " + path));
        return QImage(path);
    }

private:
    QTemporaryDir m_folder;
    QScopedValueRollback<std::optional<Skin>> m_look{SkinStore::forced};
    QScopedValueRollback<bool> m_synchronous{TodayModel::synchronous};
};

TEST_F(RenderSelfTest, DrawsTheMainWindowInTheFirstLookAndSizeThatAreNamed) {
    const QImage picture = rendered({"moon", "sea", "wide", "narrow", "scroll=abc"});
    EXPECT_EQ(picture.size(), QSize(1000, 760));
    EXPECT_EQ(picture.pixel(2, 2), SkinBackdrop::top(Skin::sea).rgb());
    EXPECT_NE(rendered({"sea", "narrow", "scroll=400"}).pixel(500, 450), picture.pixel(500, 450));
}

TEST_F(RenderSelfTest, DrawsTheFirstScreenOfTheTableAndReportsAnUnwritablePath) {
    const QImage picture = rendered({"glyphs", "about", "dark"});
    EXPECT_EQ(picture.size(), QSize(320, 380));
    EXPECT_LT(picture.pixelColor(2, 2).lightness(), 80);
    EXPECT_EQ(SelfTestRun({"--render-selftest", "/dev/full", "about"}).status, 1);
}

TEST_F(RenderSelfTest, DrawsEveryScreenOfTheSettingsAndTheFirstRun) {
    for (const char* word : {"settings", "tracking", "sources", "look", "skinstep", "report", "onboarding"}) {
        const QImage picture = rendered({word});
        QImage blank = picture;
        blank.fill(picture.pixelColor(2, 2));
        EXPECT_NE(picture, blank) << word;
    }
}

} // namespace
