#include "Tessary/main-window-views/MainView.h"

#include "Tessary/looks/SkinPicker.h"
#include "Tessary/looks/SkinStore.h"
#include "Tessary/main-window-lists/items/ItemsPane.h"
#include "Tessary/main-window-lists/month/MonthPane.h"
#include "Tessary/main-window-lists/patterns/PatternsPane.h"
#include "Tessary/main-window-model/TodayModel.h"
#include "Tessary/main-window-views/day/DayPane.h"
#include "Tessary/main-window-views/frame/LensBar.h"
#include "Tessary/main-window-views/frame/Sidebar.h"
#include "Tessary/main-window-views/frame/Toolbar.h"
#include "Tessary/main-window-views/stretches/TimelinePane.h"
#include "Tessary/recording/Pause.h"
#include "Tessary/widgets/Kit.h"
#include "Tessary/widgets/layout/ScrollArea.h"
#include "Tessary/widgets/panels/Popover.h"
#include "Tessary/widgets/view/Accessibility.h"
#include "core/looks/SkinBackdrop.h"
#include "core/records/base/NotificationCenter.h"
#include "core/records/text/L.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>

using namespace std::chrono_literals;

namespace {

using Tab = TodayModel::Tab;

constexpr double widestSidebar = 340;
constexpr double dividerGrip = 3;
constexpr int lookCardWidth = 176;
constexpr int lookInset = 20;

} // namespace

MainView::MainView(TodayModel& model, SkinStore& skins, ListServices services, QWidget* parent)
    : ViewHost(parent), m_model(model), m_skins(skins), m_services(std::move(services)), m_ink(skins.shown()),
      m_sidebar(new Sidebar(model, m_ink, this)) {
    // Before the first pane connects, so that a pane that is replaced never hears of the new tab.
    connect(&model, &TodayModel::tabChanged, this, &MainView::showPane);
    showPane();
    showLook();
    loadRules();
    m_sidebar->setFocus();

    connect(&model, &TodayModel::placeChanged, this, &MainView::showTitle);
    for (const auto signal : {&TodayModel::placeChanged, &TodayModel::sourcesChanged, &TodayModel::patternsChanged,
                              &TodayModel::detailChanged})
        connect(&model, signal, this, &ViewHost::refresh);
    connect(&skins, &SkinStore::changed, this, &MainView::showLook);
    connect(&NotificationCenter::shared(), &NotificationCenter::VelmoraRulesChanged, this, &MainView::loadRules);

    connect(&m_minute, &QTimer::timeout, this, &MainView::tick);
    m_minute.start(1min);
    new QShortcut(QKeySequence::Find, this, this, &MainView::beginSearch);
}

void MainView::setStatusMenu(MenuBuilder menu) {
    m_statusMenu = std::move(menu);
    refresh();
}

void MainView::tick() {
    refresh();
    m_sidebar->refresh();
    m_model.tick();
}

View MainView::body() {
    const auto columns = [this, detail = detailColumn()](double width) {
        const double widest = clamped(width - narrowestDetail, narrowestSidebar, widestSidebar);
        const double sidebarWidth = clamped(m_sidebarWidth, narrowestSidebar, widest);
        return Row{{}, Embed(m_sidebar).width(sidebarWidth), detail}.overlay(divider(sidebarWidth), Qt::AlignLeft);
    };
    return WithWidth(columns, true).background(Fill(SkinBackdrop::top(m_ink.skin)));
}

void MainView::showEvent(QShowEvent*) { showTitle(); }

// The focus is mostly in the sidebar or the search field, while it is the pane that the person is reading.
void MainView::keyPressEvent(QKeyEvent* event) {
    if (ScrollArea* page = ScrollArea::widestIn(*m_pane); !page || !page->turnPage(event->key()))
        ViewHost::keyPressEvent(event);
}

View MainView::detailColumn() {
    const Toolbar toolbar(m_model, m_ink,
                          {.paused = m_rules.isPaused(m_model.clock().now()),
                           .paneItem = m_pane->toolbarItem(),
                           .chooseLook = [this] { chooseLook(); },
                           .statusMenu = m_statusMenu});
    return Column{{},
                  toolbar,
                  m_model.tab() == Tab::patterns ? View() : LensBar(m_model, m_ink).id(u"lenses"_s),
                  Embed(m_pane).scheme({.dark = m_ink.dark(), .accent = m_ink.run()})}
        .frame({.minWidth = 0, .maxWidth = unlimited});
}

View MainView::divider(double sidebarWidth) {
    // The divider follows the pointer, so each move is measured from where it is now.
    const auto drag = [this, sidebarWidth](QPointF from, QPointF to, QSizeF) {
        m_sidebarWidth = sidebarWidth + std::round(to.x() - from.x());
    };
    return PointerArea(Hairline(m_ink.skin.title().color(0.09), Qt::Vertical).padding(dividerGrip, 0),
                       {.dragged = drag, .cursor = Qt::SplitHCursor})
        .padding({.left = sidebarWidth - dividerGrip - 1});
}

Pane* MainView::makePane() const {
    switch (m_model.tab()) {
    case Tab::day: return new DayPane(m_model, m_ink);
    case Tab::timeline: return new TimelinePane(m_model, m_ink);
    case Tab::month: return new MonthPane(m_model, m_ink);
    case Tab::patterns: return new PatternsPane(m_model, m_ink);
    case Tab::apps:
    case Tab::websites:
    case Tab::devices: break;
    }
    return new ItemsPane(m_model, m_ink, m_services);
}

// Each tab starts afresh, also from one list to another: a search among apps means nothing among websites.
void MainView::showPane() {
    bool hadFocus = false;
    if (m_pane) {
        // Not to the sidebar's days, where the next arrow key would change the day, but on to the new pane.
        if (QWidget* focused = QApplication::focusWidget(); focused && m_pane->isAncestorOf(focused)) {
            hadFocus = true;
            focused->clearFocus();
        }
        // A link inside the pane may be what changed the tab.
        m_model.disconnect(m_pane);
        m_pane->hide();
        m_pane->deleteLater();
    }
    m_pane = makePane();
    m_pane->setParent(this);
    refresh();
    // Once the refresh has shown the pane.
    if (hadFocus) {
        QMetaObject::invokeMethod(
            m_pane,
            [pane = m_pane] {
                if (pane->focusPolicy() & Qt::TabFocus)
                    pane->setFocus(Qt::OtherFocusReason);
                else
                    pane->focusControl();
            },
            Qt::QueuedConnection);
    }
}

// A task bar shows nothing but the title, so it also says whose window this is.
void MainView::showTitle() {
    const QString title = Toolbar::title(m_model);
    const QString before = std::exchange(m_shownTitle, title);
    window()->setWindowTitle(u"Velmora — "_s + title);
    // A step, a month or Patterns opened changes the page under a focus that stays where it was, on a button or a
    // header, which tells nothing of it. The days list says its day itself.
    if (!before.isEmpty() && before != title && window()->isActiveWindow() && QApplication::focusWidget() != m_sidebar)
        Accessibility::announce(title);
}

void MainView::showLook() {
    m_ink = Ink(m_skins.shown());
    setPalette(Scheme{.dark = m_ink.skin.darkSky(), .accent = m_ink.run()}.palette());
    m_sidebar->setInk(m_ink);
    m_pane->setInk(m_ink);
    refresh();
}

void MainView::loadRules() {
    const Seconds now = m_model.clock().now();
    const bool wasPaused = m_rules.isPaused(now);
    m_rules = TrackingRules::load(m_model.store());
    // The pause button turns into another under the focus, which a screen reader does not read again by itself.
    if (const bool paused = m_rules.isPaused(now); paused != wasPaused && window()->isActiveWindow())
        Accessibility::announce(paused ? Pause::untilText(m_rules.pausedUntil, m_model.clock()) : L("Recording"));
    m_sidebar->setPausedUntil(m_rules.pausedUntil);
    refresh();
}

void MainView::beginSearch() {
    if (auto* field = findChild<QLineEdit*>(); field && !findChild<Popover*>()) {
        field->setFocus(Qt::ShortcutFocusReason);
        field->selectAll();
    }
}

void MainView::chooseLook() {
    auto* picker = new SkinPicker(m_skins, lookCardWidth, [this] {
        if (auto* popover = findChild<Popover*>())
            popover->close();
        // The popover takes the picked card with it, so a screen reader hears the choice from the window.
        Accessibility::announce(m_skins.shown().name());
    });
    new Popover(*this, stage().anchor(Toolbar::lookButtonID).value_or(QRectF()).toRect(), picker, lookInset);
}
