#include "Tessary/looks/SkinStore.h"
#include "Tessary/main-window-lists/items/ItemsPane.h"
#include "Tessary/main-window-model/TodayModel.h"
#include "Tessary/main-window-views/MainView.h"
#include "Tessary/phone/AppDirectory.h"
#include "Tessary/phone/AppTypes.h"
#include "Tessary/self-tests/render/Screens.h"
#include "Tessary/widgets/layout/ScrollArea.h"
#include "Tessary/widgets/style/Appearance.h"
#include "core/records/classification/SiteTags.h"
#include "core/records/privacy/RulesKeeper.h"
#include "core/records/store/Store.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QScrollBar>

namespace {

using Tab = TodayModel::Tab;

// The model's loads are done at once; this is for layout, favicons and whatever a screen starts by itself.
constexpr Seconds settling = 1;

Store storeOf(const CommandLine& words) {
    if (!words.has(u"fresh"_s))
        return {};
    return Store(QDir::temp().filePath(u"velmora-fresh-%1"_s.arg(QCoreApplication::applicationPid())));
}

QSize windowSizeOf(const CommandLine& words) {
    if (words.has(u"narrow"_s))
        return {1000, 760};
    if (words.has(u"tall"_s))
        return {1180, 2300};
    return words.has(u"wide"_s) ? QSize(1440, 900) : MainView::usualSize;
}

void navigate(TodayModel& model, const CommandLine& words) {
    if (words.has(u"patterns"_s))
        model.setTab(Tab::patterns);
    if (words.has(u"journal"_s)) {
        model.openJournal();
        if (words.has(u"prev"_s))
            model.stepMonth(-1);
    }
    if (words.has(u"prevday"_s))
        model.step(-1);
    for (const Tab tab : {Tab::apps, Tab::websites, Tab::timeline, Tab::devices}) {
        if (words.has(rawValue(tab)))
            model.setTab(tab);
    }
    if (words.has(u"week"_s))
        model.setRange(TodayModel::Span_::week);
    if (words.has(u"monthrange"_s))
        model.setRange(TodayModel::Span_::month);
    model.reload(true);
}

void focusLongestStretch(TodayModel& model) {
    if (!model.detail() || model.detail()->stretches.empty())
        return;
    model.toggleFocus(std::ranges::max(model.detail()->stretches, {}, &Detail::Stretch::active));
    TodayModel::focusOnly = true;
}

void scrollWidest(const QWidget& window, const OptionalText& offset) {
    bool isNumber = false;
    const double points = offset.value_or(QString()).toDouble(&isNumber);
    const ScrollArea* area = ScrollArea::widestIn(window);
    if (!isNumber || !area)
        return;
    area->verticalScrollBar()->setValue(rounded(points));
    SelfTest::wait(settling);
}

void showOffScreen(QWidget& window, QSize size) {
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.setFixedSize(size);
    window.show();
    SelfTest::wait(settling);
}

QPixmap mainWindowPicture(const SelfTest& test, Store& store) {
    TodayModel model(store, test.clock);
    navigate(model, test.arguments);
    if (test.arguments.has(u"focus"_s))
        focusLongestStretch(model);

    ItemsPane::pickFirst = test.arguments.has(u"pick"_s);
    RulesKeeper rules(store.directory(), NotificationCenter::shared());
    MainView view(model, SkinStore::shared(), {rules});
    // The appearance that was asked for, in place of the look's own.
    view.setPalette(
        Scheme{.dark = Scheme::of(QApplication::palette()).dark, .accent = Scheme::of(view).accent}.palette());
    showOffScreen(view, windowSizeOf(test.arguments));
    scrollWidest(view, test.arguments.afterPrefix(u"scroll="_s));
    return view.grab();
}

QPixmap picture(const SelfTest& test, Store& store) {
    for (const RenderedScreen& screen : RenderedScreen::all()) {
        if (test.arguments.has(screen.word)) {
            const std::unique_ptr<QWidget> widget(screen.make(test, store));
            showOffScreen(*widget, screen.size);
            return widget->grab();
        }
    }
    return mainWindowPicture(test, store);
}

} // namespace

void SelfTests::render(const SelfTest& test) {
    const CommandLine& words = test.arguments;
    const Skin look = words.look();
    SkinStore::forced = look;
    TodayModel::synchronous = true;
    Appearance::install();
    Appearance::setDark(words.has(u"dark"_s) || (look.darkSky() && !words.has(u"light"_s)));

    Store store = storeOf(words);
    SiteTags::load(store);
    // Made for the names and genres in its cache.
    AppDirectory::shared();
    AppTypes::install();

    const QPixmap image = picture(test, store);
    if (image.isNull())
        return test.report.failed(u"render"_s);
    QBuffer png;
    if (!image.save(&png, "PNG"))
        return test.report.failed(u"png"_s);
    const QString path = QFileInfo(test.operands.first()).absoluteFilePath();
    SelfTest::writeFile(path, png.data());
    test.report.ok(path);
}
