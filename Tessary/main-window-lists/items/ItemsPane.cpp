#include "Tessary/main-window-lists/items/ItemsPane.h"

#include "Tessary/main-window-lists/items/views/ItemInspector.h"
#include "Tessary/main-window-lists/items/views/ListColumn.h"
#include "Tessary/main-window-lists/items/views/SummaryInspector.h"
#include "Tessary/main-window-model/TodayModel.h"
#include "Tessary/widgets/Kit.h"
#include "Tessary/widgets/view/Accessibility.h"
#include "core/looks/SkinBackdrop.h"
#include "core/records/text/L.h"

#include <QKeyEvent>

using namespace std::chrono_literals;

namespace {

constexpr auto typingPause = 600ms;
// Home and End go past the first and the last row, where the selection stops.
constexpr int everyRow = 1'000'000;
// A row's height: the page keys go by as many rows as the pane is high.
constexpr int rowPitch = 41;

double inspectorWidth(double paneWidth) { return paneWidth < 860 ? 236 : 288; }

// A picked row that the search hides counts as none.
View inspector(const Listing& list) {
    const auto picked = std::ranges::find(list.rows, list.state.picked, &ItemRow::id);
    const View content = picked == list.rows.end() ? View(SummaryInspector(list)) : ItemInspector(list, *picked);
    return ScrollView({}, content.fillWidth().padding(18)).background(Fill(list.ink.face()));
}

} // namespace

ItemsPane::ItemsPane(TodayModel& model, const Ink& ink, ListServices services)
    : Pane(model, ink), m_services(std::move(services)) {
    setFocusPolicy(Qt::StrongFocus);
    Accessibility::followSelection(*this);
    followTab();
    connect(&model, &TodayModel::tabChanged, this, &ItemsPane::followTab);
    // Another period has other rows, none of which takes the place of a picked one that is not in it.
    for (const auto signal : {&TodayModel::rangeChanged, &TodayModel::selectedChanged}) {
        connect(&model, signal, this, [this] {
            m_shown.ids.clear();
            clearSpan();
        });
    }
    connect(&model, &TodayModel::detailChanged, this, [this] {
        m_index.reset();
        refresh();
    });
    m_searchPause.setSingleShot(true);
    m_searchPause.setInterval(typingPause);
    connect(&m_searchPause, &QTimer::timeout, this, &ItemsPane::tellFound);
}

View ItemsPane::toolbarItem() {
    if (!index() || index()->isEmpty())
        return {};
    const auto search = [this](const QString& text) {
        const bool cleared = text.isEmpty() && !m_state.query.isEmpty();
        m_state.query = text;
        refresh();
        // The list changes away from the field, where a screen reader hears only the letters typed.
        if (cleared) {
            m_searchPause.stop();
            Accessibility::announce(L("Search cleared"));
        } else if (!text.isEmpty()) {
            m_searchPause.start();
        }
    };
    return SearchField(m_state.query, search, kind() == Kind::websites ? L("Search sites and pages") : L("Search"));
}

View ItemsPane::body() { return content().fill().background(Drawing::of(SkinBackdrop{ink().skin})); }

void ItemsPane::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Down: moveSelection(1); break;
    case Qt::Key_Up: moveSelection(-1); break;
    case Qt::Key_Home: moveSelection(-everyRow); break;
    case Qt::Key_End: moveSelection(everyRow); break;
    case Qt::Key_PageUp: moveSelection(-std::max(1, height() / rowPitch)); break;
    case Qt::Key_PageDown: moveSelection(std::max(1, height() / rowPitch)); break;
    case Qt::Key_Escape:
        m_state.picked.reset();
        clearSpan();
        break;
    default: Pane::keyPressEvent(event);
    }
}

ItemsPane::Kind ItemsPane::kind() const {
    switch (model().tab()) {
    case TodayModel::Tab::websites: return Kind::websites;
    case TodayModel::Tab::devices: return Kind::devices;
    default: return Kind::apps;
    }
}

const std::shared_ptr<const ItemIndex>& ItemsPane::index() {
    if (!m_index && model().detail())
        m_index = std::make_shared<ItemIndex>(kind(), *model().detail(), model().calendar());
    return m_index;
}

std::shared_ptr<const Listing> ItemsPane::listing() {
    return std::make_shared<Listing>(index(), m_state, model(), m_services.rules, ink(), *this);
}

View ItemsPane::content() {
    if (!index())
        return Spinner();
    return index()->isEmpty() ? emptyState() : columns();
}

View ItemsPane::emptyState() const {
    switch (kind()) {
    case Kind::apps: break;
    case Kind::websites:
        return EmptyState(
            L("No websites yet"), u"globe"_s,
            L("Allow Velmora to read the address of the tab in front, once per browser. Private windows are left out."),
            Button(L("Open Tracking Settings…"), m_services.openTrackingSettings));
    case Kind::devices:
        return EmptyState(
            L("No other devices"), u"iphone"_s,
            L("Your iPhone's app time shows up here when Velmora can read it. Turn it on in Settings › Sources."));
    }
    return EmptyState(L("Nothing recorded"), u"square.grid.2x2"_s, L("Apps show up here as you use this Mac."));
}

View ItemsPane::columns() {
    const std::shared_ptr<const Listing> list = listing();
    if (std::exchange(m_picksFirst, false))
        m_state.move(1, list->sections);
    // A row that went from under the selection, as an app hidden from its menu, leaves it on its neighbour, where a
    // reader goes on; a search, a filter or a span that leaves it out does not move it.
    const QStringList seen = std::exchange(m_shown.ids, m_state.visibleIDs(list->sections));
    const Shown::Choice choice{m_state.query, m_state.filter, m_state.more, m_state.span};
    if (std::exchange(m_shown.choice, choice) == choice) {
        m_state.keepPickNear(seen, list->sections);
        m_shown.ids = m_state.visibleIDs(list->sections);
    }

    // Each tab's list starts at its top.
    const View column = ListColumn(list, [this] { setFocus(); }).id(rawValue(model().tab()));
    const View rule = Hairline(ink().hair(), Qt::Vertical);
    const View details = inspector(*list);
    return WithWidth([=](double width) { return Row{{}, column, rule, details.width(inspectorWidth(width))}; }, true);
}

void ItemsPane::followTab() {
    m_index.reset();
    m_state.setFilter(model().typeFocus());
    model().setTypeFocus({});
    m_state.picked.reset();
    clearSpan();
    // What a screen reader says of the list while no row is picked: the name of its lens.
    switch (kind()) {
    case Kind::apps: setAccessibleName(L("Apps")); break;
    case Kind::websites: setAccessibleName(L("Websites")); break;
    case Kind::devices: setAccessibleName(model().deviceLabel()); break;
    }
}

void ItemsPane::clearSpan() {
    m_state.clearSpan();
    refresh();
}

void ItemsPane::tellFound() {
    if (!index() || m_state.query.isEmpty())
        return;
    const auto found = static_cast<int>(listing()->rows.size());
    Accessibility::announce(found == 0 ? L("No results") : L("%d results", found));
}

void ItemsPane::moveSelection(int step) {
    if (!index())
        return;
    m_state.move(step, listing()->sections);
    if (m_state.picked)
        reveal(*m_state.picked, ScrollAnchor::center);
}
