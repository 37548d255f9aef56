#include "Tessary/main-window-lists/month/MonthGrid.h"

#include "Tessary/main-window-lists/common/HoverButton.h"
#include "Tessary/main-window-lists/common/InstrumentSheet.h"
#include "Tessary/main-window-lists/common/TypeBar.h"
#include "Tessary/main-window-lists/month/MonthFigures.h"
#include "Tessary/widgets/Kit.h"
#include "core/looks/drawings/MiniDay.h"
#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"

#include <QPainter>

namespace {

constexpr double drawingWidth = 96;
constexpr double drawingHeight = 46;
constexpr double stripWidth = 72;
constexpr double smallestShare = 0.02;
constexpr double cellInset = 5;

void drawStrip(QPainter& painter, const QRectF& rect, const TypeReport::Totals& totals, const Ink& ink) {
    fillRounded(painter, rect, rect.height() / 2, ink.track());

    Seconds total = 0;
    for (const Detail::TypeTotal& entry : totals)
        total += entry.seconds;
    double x = rect.left();
    for (const auto& [tag, seconds] : totals) {
        if (!(seconds / total >= smallestShare))
            continue;
        const double width = std::max(rect.width() * seconds / total, 1.0);
        TypeBar::fillSegment(painter, rect, x, width, ink.tag(tag));
        x += width + 0.5;
    }
}

View readoutBand(const std::vector<MonthFigures::Readout>& readouts, const Ink& ink) {
    const Views cells = ForEach(readouts, [&](const MonthFigures::Readout& readout) {
        return Column{{.spacing = 4},
                      Text(readout.value, {.size = 24, .weight = QFont::Medium, .color = ink.ink()}),
                      Text(readout.label, {.size = 11, .color = ink.sub(), .lines = 2})};
    });
    return Grid({.columns = static_cast<int>(cells.size()), .columnSpacing = 14}, cells)
        .padding(14)
        .background(Fill(ink.track(), 10));
}

View dayCell(const MonthGrid::Month& month, const DayRow& row, const DayShape& shape, const Ink& ink,
             const MonthGrid::Open& open, int columns) {
    const auto types = month.types.find(row.id);
    const QString screens = shape.known ? InstrumentSheet::hm(shape.exactScreens) : MonthFigures::unknown;
    const View content =
        Column{{.spacing = 5, .align = Qt::AlignHCenter},
               Drawing::of(MiniDay{.day = DayCurve(row, month.now), .skin = ink.skin, .on = row.isToday})
                   .frame({.maxWidth = drawingWidth, .height = drawingHeight}),
               DayTypeStrip(types == month.types.end() ? TypeReport::Totals() : types->second, ink)
                   .frame({.maxWidth = stripWidth, .height = 3}),
               Row{{.spacing = 6},
                   Text(Fmt::date(row.id, "d", month.calendar),
                        {.size = 10, .weight = QFont::DemiBold, .color = ink.ink()}),
                   Text(screens, {.size = 10, .color = ink.sub()})}}
            .padding(cellInset, 0);
    const QString spoken = shape.known ? Fmt::spokenDuration(shape.exactScreens) : MonthFigures::unknown;
    const QString name = Fmt::date(row.id, "EEEE MMMM d", month.calendar) + u", "_s + spoken;
    // The month is one Tab stop, today or else its first day, and the arrow keys go from day to day.
    const bool isTabStop =
        row.isToday || (row.id == month.rows.front().id && std::ranges::none_of(month.rows, &DayRow::isToday));
    return HoverButton(content, ink, {.top = cellInset, .bottom = cellInset}, [open, day = row.id] { open(day); },
                       {.name = name, .focusable = isTabStop, .gridColumns = columns});
}

View calendarOf(const MonthGrid::Month& month, const std::vector<DayShape>& shapes, const Ink& ink,
                const MonthGrid::Open& open) {
    Views cells = ForEach(MonthFigures::weekdayNames(month.calendar), [&](const QString& name) {
        return Text(name, {.size = 11, .weight = QFont::Medium, .color = ink.sub()});
    });
    const int columns = static_cast<int>(cells.size());
    cells.resize(columns + MonthFigures::leadingBlanks(month.rows.front().id, month.calendar));
    for (std::size_t day = 0; day < shapes.size(); ++day)
        cells.push_back(dayCell(month, month.rows[day], shapes[day], ink, open, columns));
    return Grid({.columns = columns, .rowSpacing = 12},
                ForEach(cells, [](const View& cell) { return cell.fillWidth(Qt::AlignHCenter); }));
}

View byType(const TypeReport::Daily& types, const Ink& ink) {
    if (types.empty())
        return {};
    return Column{{.spacing = 8},
                  Text(L("This month by type"), {.size = 11, .color = ink.sub()}),
                  TypeBar(MonthFigures::typeTotals(types), ink, 8)};
}

View note(const std::optional<Chapter>& chapter, const Ink& ink) {
    if (!chapter || chapter->summary.isEmpty())
        return {};
    return Text(chapter->summary,
                {.size = 15, .weight = QFont::Medium, .color = ink.ink(), .lines = TextStyle::anyLines})
        .frame({.maxWidth = 760, .align = Qt::AlignLeft});
}

View gridOf(const MonthGrid::Month& month, const Ink& ink, const MonthGrid::Open& open) {
    std::vector<DayShape> shapes;
    for (const DayRow& row : month.rows)
        shapes.emplace_back(row, month.now);
    return Column{{},
                  note(month.chapter, ink).padding({.bottom = 18}),
                  readoutBand(MonthFigures::readouts(shapes, month.chapter), ink),
                  calendarOf(month, shapes, ink, open).padding({.top = 20}),
                  byType(month.types, ink).padding({.top = 24})};
}

} // namespace

MonthGrid::MonthGrid(const Month& month, const Ink& ink, const Open& open) : View(gridOf(month, ink, open)) {}

DayTypeStrip::DayTypeStrip(const TypeReport::Totals& totals, const Ink& ink)
    : View(Drawing([=](QPainter& painter, const QRectF& rect) { drawStrip(painter, rect, totals, ink); })) {}
