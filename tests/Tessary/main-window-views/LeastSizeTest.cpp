#include "Tessary/looks/SkinStore.h"
#include "Tessary/main-window-model/TodayModel.h"
#include "Tessary/main-window-views/MainView.h"
#include "Tessary/widgets/controls/Pressable.h"
#include "Tessary/widgets/layout/ScrollArea.h"
#include "Tessary/widgets/view/StageWidget.h"
#include "core/records/classification/SiteTags.h"
#include "core/records/privacy/RulesKeeper.h"
#include "core/records/text/Language.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Screen.h"
#include "tests/support/TemporaryStore.h"
#include "tests/support/Testing.h"
#include "tests/support/generator/RecordGenerator.h"

#include <QDir>
#include <QLineEdit>
#include <QScrollBar>
#include <QSettings>

namespace {

using Tab = TodayModel::Tab;

// What a line edit keeps to itself on either side of its text, within its margins.
constexpr int lineEditInset = 2;

QString where(const QWidget& window, const QWidget& owner, const QRectF& rect) {
    const QRect box = rect.toAlignedRect().translated(owner.mapTo(&window, QPoint()));
    return u" at %1,%2 %3×%4"_s.arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
}

// The texts of the window's own that it shows only in part: cut short by the kit, pushed out of what holds them, or a
// field's prompt that Qt elides.
QStringList cutTexts(QWidget& window) {
    QStringList cut;
    const auto look = [&](const QWidget& owner, const Stage& stage) {
        const QRect visible = owner.visibleRegion().boundingRect();
        if (visible.isEmpty())
            return;
        for (const Stage::Element& element : stage.elements()) {
            if (element.isGraphic || element.isList || element.widget)
                continue;
            // A row below the viewport is cut by the scroll view, which is the point of it.
            const bool across =
                element.rect.left() >= visible.left() - 0.5 && element.rect.right() <= visible.right() + 1;
            if (element.isCut || !across)
                cut << element.label + where(window, owner, element.rect);
        }
    };
    // Neither kind is a QObject of its own for findChildren to tell apart.
    for (const QWidget* owner : window.findChildren<QWidget*>()) {
        if (const auto* host = dynamic_cast<const StageWidget*>(owner))
            look(*owner, host->stage());
        else if (const auto* button = dynamic_cast<const Pressable*>(owner))
            look(*owner, button->stage());
    }
    for (const QLineEdit* field : window.findChildren<QLineEdit*>()) {
        const QMargins margins = field->textMargins();
        const int room = field->width() - margins.left() - margins.right() - 2 * lineEditInset;
        const QString prompt = field->placeholderText();
        if (field->isVisible() && QFontMetrics(field->font()).elidedText(prompt, Qt::ElideRight, room) != prompt)
            cut << prompt + where(window, *field, field->rect());
    }
    return cut;
}

// The main window at its least size, in each language, on the lists whose header rows and search field are the
// widest for what they hold.
class LeastSize : public testing::TestWithParam<std::tuple<QString, Tab>> {
protected:
    LeastSize() { Language::activate({language()}); }
    ~LeastSize() override { Language::activate({u"en"_s}); }

    QString language() const { return std::get<0>(GetParam()); }
    Tab tab() const { return std::get<1>(GetParam()); }

    // A Thursday in the month whose name is the longest in most languages. From Monday to Thursday each language has
    // its longest weekday, and a long title takes room from the search field.
    const Seconds now = berlinTime(2025, 9, 25, 16);
    static constexpr int daysBack = 3;
    TemporaryStore store;
    QSettings settings{store.directory() + "/settings", QSettings::IniFormat};
    FakeClock clock{now};
    SkinStore skins{settings};
    RulesKeeper rules{store.directory(), NotificationCenter::shared()};
};

// $VELMORA_SCREENS keeps each window as a picture, for a person to look at.
void keep(QWidget& window, const QString& name) {
    if (const QString folder = qEnvironmentVariable("VELMORA_SCREENS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        window.grab().save(QDir(folder).filePath(name + u".png"_s));
    }
}

TEST_P(LeastSize, ShowsEveryTextWhole) {
    ASSERT_TRUE(RecordGenerator(berlin()).fill(store, 8, now));
    SiteTags::load(store);
    TodayModel model(store, clock);
    MainView view(model, skins, ListServices{rules});
    // As on a desktop without a tray, where the toolbar has the most to hold.
    view.setStatusMenu([](QMenu&) {});
    const Screen screen(view, MainView::leastSize);
    model.setTab(tab());

    QStringList cut;
    for (int back = 0; back <= daysBack; ++back) {
        if (back > 0)
            model.step(-1);
        ASSERT_TRUE(eventually([&] { return !model.loading() && !view.findChildren<QLineEdit*>().empty(); }));
        // The list makes only the rows in sight, so it is read a page at a time.
        QScrollBar* bar = ScrollArea::widestIn(view)->verticalScrollBar();
        for (int page = 0; page == 0 || bar->value() < bar->maximum(); ++page) {
            bar->setValue(page * bar->pageStep());
            Screen::settle();
            keep(view, u"least-%1-%2-%3-%4"_s.arg(language(), rawValue(tab())).arg(back).arg(page));
            cut << cutTexts(view);
        }
    }
    cut.removeDuplicates();
    EXPECT_THAT(cut, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Lists, LeastSize,
                         testing::Combine(testing::ValuesIn(Language::offered()),
                                          testing::Values(Tab::apps, Tab::websites)),
                         [](const auto& info) {
                             const QString language = QString(std::get<0>(info.param)).remove(u'-');
                             return (language + u'_' + rawValue(std::get<1>(info.param))).toStdString();
                         });

} // namespace
