#include "Tessary/looks/SkinStore.h"

#include "Tessary/looks/DrawingView.h"
#include "Tessary/looks/SkinPicker.h"
#include "core/looks/drawings/SkinIcon.h"
#include "core/records/base/NotificationCenter.h"
#include "tests/core/looks/Pictures.h"
#include "tests/support/Screen.h"
#include "tests/support/TrackedEvents.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

class Looks : public testing::Test {
protected:
    ~Looks() override { SkinStore::forced.reset(); }

    QString stored() const { return settings.value("skin").toString(); }

    QTemporaryDir folder;
    QSettings settings{folder.filePath(u"settings.conf"_s), QSettings::IniFormat};
    TrackedEvents events;
};

} // namespace

TEST_F(Looks, StartWithTheStoredOneAndLeaveAnUnknownNameAlone) {
    EXPECT_EQ(SkinStore(settings).chosen(), Skin::mountain);
    settings.setValue("skin", "horizon");
    EXPECT_EQ(SkinStore(settings).chosen(), Skin::sea);
    settings.setValue("skin", "glacier");
    EXPECT_EQ(SkinStore(settings).chosen(), Skin::mountain);
    EXPECT_EQ(stored(), "glacier");
}

TEST_F(Looks, EveryPickIsAnnouncedButOnlyAChangeIsStoredAndCounted) {
    SkinStore store(settings);
    const QSignalSpy announced(&NotificationCenter::shared(), &NotificationCenter::VelmoraSkinChanged);

    store.pick(Skin::mountain);
    EXPECT_EQ(announced.size(), 1);
    EXPECT_FALSE(settings.contains("skin"));
    EXPECT_THAT(events.take(), testing::IsEmpty());

    store.pick(Skin::stars);
    EXPECT_EQ(announced.size(), 2);
    EXPECT_EQ(stored(), "stars");
    const std::vector<TelemetryEvent> sent = events.take();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].name, "skin_change");
    EXPECT_EQ(sent[0].properties["skin"].toString(), "stars");
}

TEST_F(Looks, AForcedOneIsShownAndGivesTheIconButIsNotChosen) {
    SkinStore store(settings);
    SkinStore::forced = Skin::desert;
    EXPECT_EQ(store.shown(), Skin::desert);
    EXPECT_EQ(store.chosen(), Skin::mountain);

    store.applyIcon();
    const QIcon icon = QGuiApplication::windowIcon();
    EXPECT_EQ(icon.pixmap(1024).toImage(), (SkinIcon{.skin = Skin::desert, .size = 512}.image(2)));
    const QImage small = icon.pixmap(48).toImage();
    EXPECT_EQ(small.size(), QSize(48, 48));
    EXPECT_THAT(small.pixelColor(24, 41), looksLike(store.shown().ground().color(), 12));

    store.pick(Skin::mountain);
    EXPECT_EQ(stored(), "mountain");
}

TEST_F(Looks, ArePickedWithThePointerOrTheKeys) {
    SkinStore store(settings);
    std::vector<Skin> shownWhenPicked;
    SkinPicker picker(store, 176, [&] { shownWhenPicked.push_back(store.shown()); });
    const Screen screen(picker);
    EXPECT_EQ(picker.width(), 3 * 176 + 2 * 16);
    EXPECT_EQ(screen.rect("Forest").left(), screen.rect("Mountain").left());
    EXPECT_TRUE(screen.state("Mountain").checked);

    screen.click("Moon");
    EXPECT_TRUE(screen.state("Moon").checked);
    EXPECT_FALSE(screen.state("Mountain").checked);

    store.pick(Skin::sea);
    EXPECT_TRUE(screen.state("Sea").checked);

    // The looks are one Tab stop, the chosen one, and the arrow keys choose among them.
    EXPECT_TRUE(screen.state("Sea").focusable);
    EXPECT_FALSE(screen.state("Moon").focusable);
    screen.find("Moon")->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    screen.press(Qt::Key_Right);
    EXPECT_TRUE(screen.state("Stars").focused);
    EXPECT_THAT(shownWhenPicked, testing::ElementsAre(Skin::moon, Skin::stars));
    screen.press(Qt::Key_Left);
    screen.press(Qt::Key_Space);
    EXPECT_THAT(shownWhenPicked, testing::ElementsAre(Skin::moon, Skin::stars, Skin::moon, Skin::moon));
}

TEST_F(Looks, ShowTheSampleDayUntilThereIsARealOne) {
    SkinStore store(settings);
    SkinPicker picker(store, 176);
    const Screen screen(picker);
    const auto pictureWith = [&](const FigureSet& figure) {
        store.setFigure(figure);
        Screen::settle();
        return picker.grab().toImage();
    };
    const QImage atFirst = picker.grab().toImage();
    EXPECT_NE(pictureWith({.day = dayAtScreens(2, 6)}), atFirst);
    EXPECT_EQ(pictureWith(FigureSet::sample()), atFirst);
}

TEST(DrawingView, DrawsAgainOnlyForANewSizeOrDrawing) {
    int drawings = 0;
    const auto count = [&](QPainter&, const QRectF&) { ++drawings; };
    DrawingView view;
    view.setDraw(count);
    const Screen screen(view, {100, 100});
    view.repaint();
    EXPECT_EQ(drawings, 1);
    view.resize(120, 100);
    view.repaint();
    EXPECT_EQ(drawings, 2);
    view.setDraw(count);
    view.repaint();
    EXPECT_EQ(drawings, 3);
}
