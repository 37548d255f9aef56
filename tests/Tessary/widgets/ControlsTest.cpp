#include "Tessary/widgets/Kit.h"
#include "Tessary/widgets/controls/Menus.h"
#include "Tessary/widgets/controls/Pressable.h"
#include "Tessary/widgets/panels/Alert.h"
#include "Tessary/widgets/panels/Popover.h"
#include "Tessary/widgets/style/Appearance.h"
#include "Tessary/widgets/view/Accessibility.h"
#include "tests/support/Screen.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QTimer>

#include <memory>

namespace {

TEST(Controls, ReportWhatIsAskedAndShowWhatTheyAreGiven) {
    bool on = false;
    int choice = 0;
    ViewHost host([&] {
        const auto pick = [&](int index) { choice = index; };
        const QStringList kinds{"One", "R&D"};
        return Form({FormSection{{},
                                 Toggle("Follows", on, [&](bool value) { on = value; }),
                                 Toggle("Refuses", false, [](bool) {}),
                                 Button("Off limits", [&] { choice = -1; }).disabled(),
                                 PopUp("Kind", kinds.value(choice), PopUp::menuOf(kinds, choice, pick)),
                                 SegmentedControl({{"Left"}, {"Right"}}, choice, pick)}});
    });
    const Screen screen(host, {400, 400});

    screen.click("Follows");
    screen.click("Refuses");
    screen.click("Off limits");
    EXPECT_TRUE(on);
    EXPECT_FALSE(screen.state("Refuses").checked);
    EXPECT_TRUE(screen.state("Left").selected);

    screen.click("Kind, One");
    Screen::choose("R&&D");
    EXPECT_TRUE(screen.shows("Kind, R&D"));
    EXPECT_TRUE(screen.state("Right").selected);
}

TEST(Controls, AFieldKeepsFocusAndCursorWhileTheScreenChangesAroundIt) {
    QString query;
    ViewHost host([&] {
        return Column{{},
                      query.isEmpty() ? View() : Text(query.toUpper()),
                      SearchField(query, [&](const QString& text) { query = text; }, "Search")};
    });
    const Screen screen(host, {300, 100});

    screen.click("Search");
    screen.type("ac");
    screen.press(Qt::Key_Left);
    screen.type("b");
    EXPECT_TRUE(screen.shows("ABC"));

    screen.press(Qt::Key_Escape);
    EXPECT_EQ(query, "");
}

TEST(Controls, TabFollowsTheScreenAndReturnPressesTheFocusedOrTheDefaultButton) {
    QStringList pressed;
    ViewHost host([&] {
        const auto button = [&](const QString& title, bool isDefault = false) {
            return Button(title, [&, title] { pressed.append(title); }, {.isDefault = isDefault}).id(title);
        };
        return Row{{}, button("First"), pressed.isEmpty() ? View() : button("Late"), button("Done", true)};
    });
    const Screen screen(host, {300, 100});

    screen.press(Qt::Key_Return);
    screen.press(Qt::Key_Tab);
    screen.press(Qt::Key_Return);
    EXPECT_EQ(pressed, QStringList({"Done", "Late"}));
}

TEST(Controls, AButtonThatGoesAwayPassesTheFocusOnOnlyForTheKeyboard) {
    QStringList pressed;
    ViewHost host([&] {
        const auto once = [&](const QString& title) {
            return pressed.contains(title) ? View() : Button(title, [&, title] { pressed << title; }).id(title);
        };
        return Row{
            {}, once("A"), once("B"), once("C"), Button("Done", [&] { pressed << "Done"; }, {.isDefault = true})};
    });
    const Screen screen(host, {300, 100});

    screen.click("A");
    screen.press(Qt::Key_Return);
    screen.press(Qt::Key_Tab);
    screen.press(Qt::Key_Return);
    screen.press(Qt::Key_Return);
    EXPECT_EQ(pressed, QStringList({"A", "Done", "B", "C"}));
}

TEST(Controls, AListThatTheArrowKeysDriveShowsItsRingOnTheSelectedEntryWhenTabbedTo) {
    int selected = -1;
    QWidget window;
    auto* before = new QPushButton("Before", &window);
    auto* list = new ViewHost(
        [&] {
            const auto entry = [&](int index) {
                return PlainButton(Text(QString::number(index)), [&, index] { selected = index; },
                                   {.selected = selected == index, .focusable = false, .role = ButtonRole::listItem});
            };
            return Column{{}, entry(0), entry(1)};
        },
        &window);
    list->setFocusPolicy(Qt::StrongFocus);
    Accessibility::followSelection(*list);
    list->setGeometry(0, 40, 100, 60);
    const Screen screen(window, {100, 100});
    const auto ringed = [&] {
        Screen::settle();
        QStringList shown;
        for (const Pressable* entry : list->findChildren<Pressable*>()) {
            if (entry->showsRing())
                shown << entry->accessibleName();
        }
        return shown;
    };

    // With none selected, on the first, where the arrow keys start.
    before->setFocus(Qt::OtherFocusReason);
    screen.press(Qt::Key_Tab);
    EXPECT_EQ(ringed(), QStringList{"0"});
    selected = 1;
    list->refresh();
    EXPECT_EQ(ringed(), QStringList{"1"});
    // Away and back as a menu or another window takes the focus and gives it back.
    before->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(ringed(), QStringList());
    list->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(ringed(), QStringList{"1"});
    before->setFocus(Qt::OtherFocusReason);
    list->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(ringed(), QStringList());
}

TEST(Accessibility, AnOutcomeThatComesWhileADialogHasGoneIsToldInTheWindowThatComesToTheFront) {
    const auto told = [](const QWidget& window) {
        const auto* announcement = window.findChild<QWidget*>(u"announcement"_s, Qt::FindDirectChildrenOnly);
        return announcement && announcement->isVisible() ? announcement->accessibleName() : QString();
    };
    QWidget window;
    const Screen underneath(window, {200, 100});
    // The dialog has closed and the window manager has not yet given the window under it the focus back.
    auto dialog = std::make_unique<QWidget>();
    const Screen front(*dialog, {100, 50});
    dialog->hide();
    Accessibility::tellInFront(u"Saved 2 records."_s);
    Screen::settle();
    EXPECT_EQ(told(*dialog), QString());
    dialog.reset();

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return told(window) == u"Saved 2 records."; }));
    // What comes while the window is in front is told at once.
    Accessibility::tellInFront(u"news.example is hidden."_s);
    EXPECT_EQ(told(window), u"news.example is hidden.");
}

TEST(Controls, HoverStateSurvivesARefreshAndEndsWhenThePointerLeaves) {
    ViewHost host([] {
        return Local<int>([](const Binding<int>& x) {
            return PointerArea(Text(u"at %1"_s.arg(x.value)).size(100, 50),
                               {.moved = [x](std::optional<QPointF> at, QSizeF) { x.set(at ? qRound(at->x()) : 0); }});
        });
    });
    const Screen screen(host, {200, 50});

    screen.hover({42, 10});
    host.refresh();
    EXPECT_TRUE(screen.shows("at 42"));
    screen.hover({150, 10});
    EXPECT_TRUE(screen.shows("at 0"));
}

TEST(Popover, ClosesOnEscapeAndOnAClickBesideItWhichReachesNothingElse) {
    int opened = 0;
    ViewHost host([&] {
        return Button("Open", [&] {
            ++opened;
            new Popover(host, {150, 0, 20, 20}, new ViewHost([] { return Text("Inside"); }), 10);
        });
    });
    const Screen screen(host, {300, 200});

    screen.click("Open");
    ASSERT_TRUE(host.findChild<Popover*>());
    screen.press(Qt::Key_Escape);
    EXPECT_FALSE(host.findChild<Popover*>());

    screen.click("Open");
    screen.click("Open");
    EXPECT_FALSE(host.findChild<Popover*>());
    EXPECT_EQ(opened, 2);
}

TEST(Popover, GivesTheFocusBackWithItsRingToTheButtonThatOpenedIt) {
    int opened = 0;
    ViewHost host([&] {
        return Row{{}, Button("First", {}), Button("Open", [&] {
                       ++opened;
                       new Popover(host, {150, 0, 20, 20}, new ViewHost([] { return Text("Inside"); }), 10);
                   })};
    });
    const Screen screen(host, {300, 200});
    for (Pressable* button : host.findChildren<Pressable*>()) {
        if (button->accessibleName() == "Open")
            button->setFocus(Qt::TabFocusReason);
    }
    screen.press(Qt::Key_Space);
    ASSERT_EQ(opened, 1);

    screen.press(Qt::Key_Escape);
    Screen::settle();
    const auto* open = dynamic_cast<Pressable*>(QApplication::focusWidget());
    ASSERT_TRUE(open);
    EXPECT_TRUE(open->showsFocus());
    screen.press(Qt::Key_Return);
    EXPECT_EQ(opened, 2);
}

TEST(Alert, StartsOnTheButtonThatReturnPressesWithItsRing) {
    for (const bool destructive : {false, true}) {
        QTimer::singleShot(0, [] {
            const bool ringed = QTest::qWaitFor([] {
                const auto* focused = dynamic_cast<Pressable*>(QApplication::focusWidget());
                return focused && focused->showsFocus();
            });
            EXPECT_TRUE(ringed);
            QTest::keyClick(QApplication::focusWidget(), ringed ? Qt::Key_Return : Qt::Key_Escape);
        });
        const Alert alert{.message = "Delete it?", .buttons = {"Delete", "Cancel"}, .destructive = destructive};
        EXPECT_EQ(alert.run().button, destructive ? 1 : 0);
    }
}

TEST(Alert, AnswersWithTheButtonAndTheTextOrWithNothingOnEscape) {
    const auto answerAfter = [](Qt::Key last) {
        QTimer::singleShot(0, [last] {
            QWidget* dialog = QApplication::activeModalWidget();
            const Screen screen(*dialog, dialog->size());
            screen.type("Break");
            screen.press(last);
        });
        return Alert{.message = "Name it?", .buttons = {"Keep", "Cancel"}, .field = Alert::Field{"Name"}}.run();
    };

    const Alert::Answer kept = answerAfter(Qt::Key_Return);
    EXPECT_EQ(kept.button, 0);
    EXPECT_EQ(kept.text, "Break");
    EXPECT_EQ(answerAfter(Qt::Key_Escape).button, std::nullopt);
}

TEST(Appearance, ToolTipsShowMarkupAsItIsWritten) {
    const QString title = "<img src=x>  a&b";
    EXPECT_EQ(QTextDocumentFragment::fromHtml(Appearance::plainToolTip(title)).toPlainText(), title);
}

TEST(Symbol, EveryOneIsDrawnInTheGivenColour) {
    const QFileInfoList files = QDir(":/symbols").entryInfoList();
    ASSERT_FALSE(files.isEmpty());
    for (const QFileInfo& file : files) {
        QImage image(46, 46, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        Symbol::paint(painter, image.rect(), file.completeBaseName(), {.size = 40}, Qt::red);
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
        EXPECT_GT(std::count(pixels, pixels + qsizetype{46} * 46, qRgb(255, 0, 0)), 20) << qPrintable(file.fileName());
    }
}

TEST(Controls, AMenuOfItsOwnShowsEveryNameAsItIs) {
    QMenu menu;
    for (const QString& name : {u"R&D_Tool"_s, u"steam_app_570"_s, u"A__&&B"_s, u"&lead"_s, u"trail&"_s}) {
        const QAction* item = addMenuItem(menu, name, {});
        EXPECT_EQ(item->iconText(), name);
        EXPECT_FALSE(QKeySequence::mnemonic(item->text()).count()) << qPrintable(name);
    }
}

TEST(Controls, AnEndlessNameMakesNeitherAMenuNorATooltipWiderThanAWindow) {
    const QString endless(100'000, u'x');
    QMenu menu;
    EXPECT_TRUE(addMenuItem(menu, endless + "  15m", {})->text().endsWith("x  15m"));
    EXPECT_LT(menu.sizeHint().width(), 900);

    QLabel tip(Appearance::plainToolTip(endless));
    tip.setWordWrap(true);
    EXPECT_LT(tip.sizeHint().width(), 900);
    EXPECT_LT(tip.sizeHint().height(), 200);
}

} // namespace
