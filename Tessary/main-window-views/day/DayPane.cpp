#include "Tessary/main-window-views/day/DayPane.h"

#include "Tessary/main-window-lists/common/HoverButton.h"
#include "Tessary/main-window-lists/common/InstrumentSheet.h"
#include "Tessary/main-window-lists/common/RowIcon.h"
#include "Tessary/main-window-model/TodayModel.h"
#include "Tessary/main-window-views/CachedDrawing.h"
#include "Tessary/main-window-views/PageWidth.h"
#include "Tessary/main-window-views/SectionHead.h"
#include "Tessary/main-window-views/day/DayStory.h"
#include "Tessary/main-window-views/day/FigureHover.h"
#include "Tessary/main-window-views/day/LaneGrid.h"
#include "Tessary/main-window-views/day/LongSection.h"
#include "Tessary/main-window-views/day/Readings.h"
#include "Tessary/main-window-views/day/YearSection.h"
#include "Tessary/main-window-views/stretches/StretchList.h"
#include "Tessary/main-window-views/stretches/Stretches.h"
#include "Tessary/phone/AppDirectory.h"
#include "Tessary/widgets/Kit.h"
#include "Tessary/widgets/content/Disclosure.h"
#include "Tessary/widgets/view/CrossFade.h"
#include "core/looks/SkinBackdrop.h"
#include "core/looks/drawings/LongView.h"
#include "core/looks/drawings/SceneView.h"
#include "core/looks/surface/Gradients.h"
#include "core/records/base/Lists.h"
#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"

#include <QPainter>

namespace {

using Tab = Place::Tab;

constexpr double sceneHeight = 520;
constexpr double belowHeadline = 400;
constexpr double sceneFloor = 108;
constexpr double sceneAmplitude = 250;
constexpr Seconds leastListed = 300;
constexpr std::size_t sitesShown = 8;

View siteCell(const Detail::Item& site, const Ink& ink) {
    return Row{{.spacing = 9},
               RowIcon(IconSource::site(site.name), 18),
               Text(site.name, {.color = ink.ink(), .elide = Qt::ElideMiddle}),
               Spacer{6},
               Text(InstrumentSheet::hm(site.seconds),
                    {.weight = QFont::Medium, .color = ink.ink(), .spoken = Fmt::spokenDuration(site.seconds)})
                   .fixed()};
}

} // namespace

DayPane::DayPane(TodayModel& model, const Ink& ink) : Pane(model, ink) {
    updateDrawings();
    connect(&model, &TodayModel::figureChanged, this, &DayPane::updateDrawings);
    for (const auto signal : {&TodayModel::yearChanged, &TodayModel::detailChanged, &TodayModel::focusChanged,
                              &TodayModel::selectedChanged})
        connect(&model, signal, this, &ViewHost::refresh);
    connect(&model, &TodayModel::focusChanged, this, &DayPane::followFocus);
    connect(&AppDirectory::shared(), &AppDirectory::iconsChanged, this, &ViewHost::refresh);
}

void DayPane::setInk(const Ink& ink) {
    Pane::setInk(ink);
    updateDrawings();
}

void DayPane::updateDrawings() {
    m_scene.reset();
    m_longView.reset();
    if (const std::optional<FigureSet>& figure = model().figure()) {
        m_scene = std::make_shared<SceneView>(SceneView{.f = *figure,
                                                        .t = ink().skin,
                                                        .floor = sceneFloor,
                                                        .amp = sceneAmplitude,
                                                        .labels = true,
                                                        .axis = true,
                                                        .inset = PageWidth::margin,
                                                        .calendar = model().calendar()});
        m_longView = std::make_shared<LongView>(
            LongView{.days = LongSection::daysOf(*figure), .t = ink().skin, .calendar = model().calendar()});
    }
    refresh();
}

View DayPane::body() {
    const View backdrop = Drawing::of(SkinBackdrop{ink().skin});
    const StretchList stretches(model(), ink(), leastListed);
    if (TodayModel::focusOnly)
        return ScrollView({.indicators = false}, stretches.padding(30)).background(backdrop);

    std::optional<DayShape> shape;
    if (model().hero())
        shape.emplace(*model().hero(), model().clock().now());

    const View column =
        Column{{.spacing = 36}, figureSections(shape), websites().id(u"websites"_s), stretches.id(u"stretches"_s)};
    return ScrollView(
        {.indicators = false},
        Column{{},
               m_scene ? scene(shape) : loadingArea(),
               PageWidth::centred(column).padding({.top = 10, .bottom = 34}).fill(Qt::AlignTop).background(backdrop)});
}

View DayPane::scene(const std::optional<DayShape>& shape) {
    const View words = PageWidth::centred(headline(shape)).padding({.top = 16});
    const View content =
        words.padding({.bottom = belowHeadline}).frame({.minHeight = sceneHeight, .align = Qt::AlignTop});
    return FigureHover(content, words, m_scene, model().calendar(), [this](double hour) { openStretch(hour); })
        .background(CachedDrawing(m_scene));
}

View DayPane::headline(const std::optional<DayShape>& shape) const {
    const DayStory::Headline headline = DayStory::headline(m_scene->f, shape);
    const TextStyle lineStyle{.size = headline.compares ? 27.0 : 22.0,
                              .weight = QFont::DemiBold,
                              .color = ink().title(),
                              .lines = TextStyle::anyLines};
    std::vector<std::pair<QString, QString>> lines;
    for (qsizetype line = 0; line < headline.lines.size(); ++line)
        lines.emplace_back(headline.lines[line], headline.spokenLines.value(line));
    // It lies on the sky, as the toolbar does, and its ring is drawn for the sky.
    return Readable(Column{{.spacing = 8},
                           Column{{.spacing = 4},
                                  ForEach(lines,
                                          [&](const std::pair<QString, QString>& line) {
                                              TextStyle style = lineStyle;
                                              style.spoken = line.second;
                                              return Text(line.first, style);
                                          })},
                           headline.note.isEmpty() ? View()
                                                   : Text(headline.note, {.color = ink().titleSub(),
                                                                          .lines = TextStyle::anyLines,
                                                                          .spoken = headline.spokenNote})})
        .scheme({.dark = ink().skin.darkSky(), .accent = ink().run()});
}

View DayPane::loadingArea() const {
    const auto sky = [stops = ink().skin.sky()](QPainter& painter, const QRectF& rect) {
        painter.fillRect(rect, verticalGradient(rect.top(), rect.bottom(), stops));
    };
    return Spinner(Spinner::small, ink().title())
        .fillWidth(Qt::AlignCenter)
        .height(sceneHeight)
        .background(Drawing(sky));
}

Views DayPane::figureSections(const std::optional<DayShape>& shape) const {
    if (!m_scene)
        return {};
    const FigureSet& figure = m_scene->f;
    const auto openLane = [this](const FigureSet::Lane& lane) { openList(lane.onPhone ? Tab::devices : Tab::apps); };
    const View lanes = figure.lanes.empty()
                           ? View()
                           : Column{{.spacing = 14},
                                    SectionHead(L("Where the Time Went"),
                                                figure.hasUsual() ? L("The tick is your usual") : QString(), ink()),
                                    LaneGrid(figure, ink(), openLane)};
    return {Readings(figure, DayStory::away(shape), ink(), [this] { openList(Tab::apps); }).id(u"readings"_s),
            lanes.id(u"lanes"_s), LongSection(model(), m_longView), YearSection(model(), ink())};
}

View DayPane::websites() const {
    const Detail* detail = Stretches::dayDetail(model());
    if (!detail || detail->sites.empty())
        return {};
    const View head = Row{{.spacing = 4},
                          SectionTitle(L("Websites"), ink()),
                          Symbol(u"chevron.right"_s, {.size = 9, .weight = QFont::DemiBold, .color = ink().sub()})};
    const auto shown = atMost(sitesShown, detail->sites);
    return Column{{.spacing = 12},
                  HoverButton(head, ink(), {6, 4, 6, 4}, [this] { openList(Tab::websites); }),
                  Grid({.minColumnWidth = 200, .columnSpacing = 28, .rowSpacing = 12},
                       ForEach(shown, [this](const Detail::Item& site) { return siteCell(site, ink()); }))};
}

void DayPane::openList(Tab tab) const {
    model().setRange(Place::Range::day);
    model().setTab(tab);
}

void DayPane::openStretch(double hour) {
    const Detail* detail = Stretches::dayDetail(model());
    if (!detail)
        return;
    const auto stretch =
        Stretches::near(Stretches::listed(*detail, leastListed), model().selected() + hour * secondsPerHour);
    if (!stretch)
        return;
    m_opening = stretch->start;
    if (model().focusStart() == stretch->start)
        followFocus();
    else
        model().toggleFocus(*stretch);
}

void DayPane::followFocus() {
    if (m_opening && m_opening == model().focusStart())
        reveal(StretchList::rowID(*m_opening), ScrollAnchor::top);
    else
        crossFade(*this, Disclosure::duration);
    // The page grows when the inspector arrives, and only then can one of the last stretches come to the top.
    if (m_opening != model().focusStart() || (model().focus() && model().focus()->start == m_opening))
        m_opening.reset();
}
