#include "Tessary/main-window-views/frame/Sidebar.h"

#include "Tessary/main-window-model/TodayModel.h"
#include "Tessary/main-window-views/CachedDrawing.h"
#include "Tessary/main-window-views/frame/SidebarEntries.h"
#include "Tessary/recording/Pause.h"
#include "Tessary/widgets/Kit.h"
#include "Tessary/widgets/view/Accessibility.h"
#include "core/looks/SkinBackdrop.h"
#include "core/looks/drawings/SceneView.h"
#include "core/looks/surface/Gradients.h"
#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"

#include <QKeyEvent>
#include <QPainter>

// The usual day as a strip of land that fades in from the sky above it.
struct Sidebar::Landscape {
    static constexpr double height = 62;

    SceneView scene;

    void draw(QPainter& painter, const QRectF& frame) const {
        scene.draw(painter, frame);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.fillRect(
            frame, verticalGradient(frame.top(), frame.top() + 0.45 * frame.height(), Qt::transparent, Qt::black));
    }
};

namespace {

constexpr double inset = 10;

// Lies over the end of the list, so that rows sink into the sky instead of being cut off above the landscape.
struct Haze {
    static constexpr double height = 20;

    QColor sky;

    void draw(QPainter& painter, const QRectF& frame) const {
        painter.fillRect(
            frame, verticalGradient(frame.top(), frame.bottom(), QColor(sky.red(), sky.green(), sky.blue(), 0), sky));
    }
};

QString entryID(QChar kind, Seconds start) { return kind + QString::number(truncated<qint64>(start)); }

} // namespace

Sidebar::Sidebar(TodayModel& model, const Ink& ink, QWidget* parent) : ViewHost(parent), m_model(model), m_ink(ink) {
    setFocusPolicy(Qt::StrongFocus);
    // What a reader says of the sidebar while no day in it is selected, as while a month is shown.
    setAccessibleName(L("Days"));
    Accessibility::followSelection(*this);
    updateLandscape();
    for (const auto signal : {&TodayModel::placeChanged, &TodayModel::daysChanged, &TodayModel::patternsChanged})
        connect(&model, signal, this, &ViewHost::refresh);
    connect(&model, &TodayModel::figureChanged, this, &Sidebar::updateLandscape);
    connect(&model, &TodayModel::selectedChanged, this, [this] { reveal(entryID(u'd', m_model.selected())); });
}

void Sidebar::setInk(const Ink& ink) {
    m_ink = ink;
    updateLandscape();
}

void Sidebar::setPausedUntil(Seconds moment) {
    m_pausedUntil = moment;
    refresh();
}

void Sidebar::updateLandscape() {
    static const Levels sampleUsual = FigureSet::sample().usual;
    const std::optional<FigureSet>& figure = m_model.figure();
    const Levels& usual = figure && figure->hasUsual() ? figure->usual : sampleUsual;
    if (m_landscape && m_landscape->scene.t == m_ink.skin && m_landscape->scene.f.usual == usual)
        return;
    m_landscape = std::make_shared<Landscape>(
        Landscape{SceneView{.f = {.usual = usual}, .t = m_ink.skin, .amp = 66, .unit = 0.5}});
    refresh();
}

View Sidebar::body() {
    const QColor sky = SkinBackdrop::top(m_ink.skin);
    const ScrollView days({.indicators = false, .takesKeys = false},
                          list().padding({.left = inset, .right = inset, .bottom = Haze::height}));
    return Column{
        {},
        SidebarEntries::patterns(m_model, m_ink).padding({.left = inset, .top = 8, .right = inset}),
        days.overlay(CachedDrawing(std::make_shared<const Haze>(Haze{sky})).height(Haze::height), Qt::AlignBottom),
        ground()}
        .background(Fill(sky));
}

View Sidebar::list() const {
    std::vector<LazyRow> rows;
    std::optional<Seconds> month;
    for (std::size_t index = 0; const DayCurve& day : m_model.days()) {
        if (!month || day.start < *month) {
            const double above = month ? 14 : 6;
            month = m_model.monthStart(day.start);
            // Each month's days are a list of their own, so that a reader counts the days alone, not the headers.
            const QString name = Fmt::date(*month, "MMMM yyyy", m_model.calendar());
            rows.push_back({entryID(u'm', *month), above + SidebarEntries::monthHeight,
                            [this, start = *month, above] {
                                return SidebarEntries::month(m_model, m_ink, start).padding({.top = above});
                            },
                            name});
        }
        rows.push_back({entryID(u'd', day.start), SidebarEntries::dayHeight, [this, index] {
                            // The list may have been replaced since, with the refresh for that still to come.
                            const std::vector<DayCurve>& days = m_model.days();
                            return index < days.size() ? SidebarEntries::day(m_model, m_ink, days[index]) : View();
                        }});
        ++index;
    }
    return LazyColumn(std::move(rows), 2, L("Days"));
}

View Sidebar::ground() const {
    return Column{{},
                  CachedDrawing(m_landscape).height(Landscape::height),
                  status().padding({.left = 20, .top = 12, .right = 20, .bottom = 16}).background(Fill(m_ink.page()))}
        .scheme({.dark = m_ink.dark(), .accent = m_ink.run()});
}

View Sidebar::status() const {
    const Seconds now = m_model.clock().now();
    const bool paused = now < m_pausedUntil;
    QString text = L("Recording");
    View resume;
    if (paused) {
        text = L("Paused");
        if (Pause::endIsNamed(m_pausedUntil, m_model.clock())) {
            const Calendar& calendar = m_model.calendar();
            const char* skeleton = calendar.isSameDay(now, m_pausedUntil) ? "jmm" : "EEE jmm";
            QString until = L("Until %@", Fmt::date(m_pausedUntil, skeleton, calendar));
            // A narrow sidebar breaks the line at the dot, not inside the time.
            text += u" · "_s + until.replace(u' ', QChar::Nbsp);
        }
        resume = Button(L("Resume"), [this] { Pause::resume(m_model.store()); }, {.size = ControlSize::small});
    }
    return Row{{.spacing = 8, .align = Qt::AlignBaseline},
               Dot(paused ? m_ink.run() : m_ink.skin.bar().color(), 7),
               Text(text, {.size = 12, .weight = QFont::Medium, .color = m_ink.ink(), .lines = 3}).fillWidth(),
               resume}
        .help(L("Kept on this Mac only"));
}

// As in any list: Home and End go to the newest and the oldest day, the page keys by about as many as are in view.
void Sidebar::keyPressEvent(QKeyEvent* event) {
    const std::vector<DayCurve>& days = m_model.days();
    const int page = std::max(1, static_cast<int>(height() / SidebarEntries::dayHeight) - 2);
    const auto pageBy = [&](int step) {
        const Seconds day = m_model.calendar().addDays(m_model.selected(), step);
        m_model.select(std::clamp(day, days.back().start, m_model.today()));
    };
    switch (event->key()) {
    case Qt::Key_Up: m_model.step(1); break;
    case Qt::Key_Down: m_model.step(-1); break;
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (days.empty())
            break;
        if (event->key() == Qt::Key_Home)
            m_model.select(days.front().start);
        else if (event->key() == Qt::Key_End)
            m_model.select(days.back().start);
        else
            pageBy(event->key() == Qt::Key_PageUp ? page : -page);
        break;
    default: ViewHost::keyPressEvent(event);
    }
}
