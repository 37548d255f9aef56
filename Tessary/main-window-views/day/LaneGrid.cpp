#include "Tessary/main-window-views/day/LaneGrid.h"

#include "Tessary/main-window-lists/common/HoverButton.h"
#include "Tessary/main-window-lists/common/InstrumentSheet.h"
#include "Tessary/main-window-lists/common/RowIcon.h"
#include "Tessary/phone/AppDirectory.h"
#include "Tessary/phone/AppIcons.h"
#include "Tessary/widgets/Kit.h"
#include "core/records/base/Lists.h"
#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"

#include <QPainter>

namespace {

using Lane = FigureSet::Lane;

constexpr std::size_t lanesShown = 8;
constexpr double narrowestColumn = 300;
constexpr double barThickness = 5;
constexpr QSizeF tickSize(1.5, 11);

QIcon iconOf(const QString& bundleID) {
    if (bundleID.isEmpty())
        return {};
    const QIcon installed = AppIcons::icon(bundleID);
    return installed.isNull() ? AppDirectory::shared().icon(bundleID) : installed;
}

View laneIcon(const Lane& lane, const Ink& ink, double size) {
    const double radius = 0.22 * size;
    const QIcon icon = iconOf(lane.app);
    if (icon.isNull()) {
        // Several looks have type colours that are nearly white.
        const QColor tile = ink.tag(lane.tag);
        const QColor letter = qGray(tile.rgb()) > 185
                                  ? ink.skin.ground().mix(RGB::black(), ink.dark() ? 0 : 0.7).color()
                                  : QColor(Qt::white);
        return Text(firstCharacters(lane.name, 1), {.size = size / 2, .weight = QFont::DemiBold, .color = letter})
            .size(size, size)
            .background(Fill(tile, radius));
    }
    return Drawing([icon, radius = lane.onPhone ? radius : 0](QPainter& painter, const QRectF& rect) {
               drawIcon(painter, rect, icon, radius);
           })
        .size(size, size);
}

// Both are shares of the bar's width.
View bar(double value, std::optional<double> usual, const Ink& ink) {
    return Drawing([=](QPainter& painter, const QRectF& rect) {
               QRectF track(rect.left(), std::round(rect.center().y() - barThickness / 2), rect.width(), barThickness);
               fillRounded(painter, track, barThickness / 2, ink.track());
               track.setWidth(clamped(rect.width() * value, barThickness, rect.width()));
               fillRounded(painter, track, barThickness / 2, ink.skin.bar().color());
               if (usual) {
                   const double x = rect.left() + clamped(rect.width() * *usual, 0, rect.width() - tickSize.width());
                   painter.fillRect(QRectF({x, track.center().y() - tickSize.height() / 2}, tickSize),
                                    ink.skin.ink().color(0.75));
               }
           })
        .height(12);
}

QString comparison(const Lane& lane) {
    const std::optional<Seconds> delta = lane.delta();
    return L("Compared with your last 14 days") + u"  "_s + (delta ? InstrumentSheet::signedHM(*delta) : u"±0"_s);
}

View laneRow(const Lane& lane, bool hasUsual, Seconds scale, const Ink& ink, const LaneGrid::Open& open) {
    const QString time = InstrumentSheet::hm(lane.seconds);
    const bool hasTick = hasUsual && lane.usual > secondsPerMinute;
    const View content = Row{{.spacing = 10},
                             LaneIcon(lane, ink, 20),
                             Text(lane.name, {.color = ink.ink()}).width(104, Qt::AlignLeft),
                             bar(lane.seconds / scale, hasTick ? std::optional(lane.usual / scale) : std::nullopt, ink),
                             Text(time, {.weight = QFont::Medium, .color = ink.ink()}).width(40, Qt::AlignRight)};
    return HoverButton(content.height(24), ink, {8, 3, 8, 3}, [=] { open(lane); },
                       {.name = lane.name + u", "_s + Fmt::spokenDuration(lane.seconds),
                        .help = hasUsual ? comparison(lane) : QString()});
}

View gridOf(const FigureSet& figure, const Ink& ink, const LaneGrid::Open& open) {
    const auto lanes = atMost(lanesShown, figure.lanes);
    Seconds scale = 1;
    for (const Lane& lane : lanes)
        scale = std::max({scale, lane.seconds, figure.hasUsual() ? lane.usual : 0});

    const Views rows =
        ForEach(lanes, [&](const Lane& lane) { return laneRow(lane, figure.hasUsual(), scale, ink, open); });
    const auto column = [](auto first, auto last) {
        return Column{{.spacing = 9}, Views(first, last)}.frame(
            {.minWidth = narrowestColumn, .idealWidth = narrowestColumn, .maxWidth = unlimited});
    };
    const auto middle = rows.begin() + (std::ssize(rows) + 1) / 2;
    return FirstThatFits(
        Row{{.spacing = 48, .align = Qt::AlignTop}, column(rows.begin(), middle), column(middle, rows.end())},
        column(rows.begin(), rows.end()));
}

} // namespace

LaneGrid::LaneGrid(const FigureSet& figure, const Ink& ink, const Open& open) : View(gridOf(figure, ink, open)) {}

LaneIcon::LaneIcon(const Lane& lane, const Ink& ink, double size) : View(laneIcon(lane, ink, size)) {}
