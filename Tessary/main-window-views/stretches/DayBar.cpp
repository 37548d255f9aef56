#include "Tessary/main-window-views/stretches/DayBar.h"

#include "Tessary/widgets/Kit.h"
#include "core/looks/surface/Font.h"

#include <QPainter>

namespace {

using Pick = std::function<void(const Detail::Stretch&)>;

constexpr double trackTop = 8;
constexpr double trackHeight = 26;
constexpr double ticksTop = 36;
constexpr double labelsTop = 46;
constexpr double narrowestStretch = 2;

// By the clock on the wall, so that stretches meet the hour labels on a day of 23 or 25 hours too.
double shareOfDay(const DayBar::Content& bar, Seconds moment) {
    return clamped(bar.calendar.daysBetween(bar.day, moment) + bar.calendar.timeOfDay(moment) / secondsPerDay, 0, 1);
}

void drawRuler(QPainter& painter, const QRectF& rect, const Ink& ink) {
    fillRounded(painter, {rect.left(), rect.top() + trackTop, rect.width(), trackHeight}, 3, ink.track());
    painter.setFont(systemFont(9.5));
    painter.setPen(ink.sub());
    for (int hour = 0; hour <= 24; ++hour) {
        const double x = rect.left() + std::min(std::round(hour * rect.width() / 24), rect.width() - 1);
        const bool major = hour % 6 == 0;
        painter.fillRect(QRectF(x, rect.top() + ticksTop, 1, major ? 8 : 4), ink.skin.sub().color(major ? 0.8 : 0.35));
        if (hour % 3 == 0 && hour < 24)
            painter.drawText(QRectF(x + 3, rect.top() + labelsTop, 30, 14), QString::asprintf("%02d", hour));
    }
}

View stretchButton(const DayBar::Content& bar, const Detail::Stretch& stretch, double width, const Ink& ink,
                   const Pick& pick) {
    const double left = std::round(shareOfDay(bar, stretch.start) * width);
    const double right = std::round(shareOfDay(bar, stretch.end) * width);
    const bool selected = bar.selection == stretch.start;
    const Color color = Color(Stretches::isUnbroken(stretch) ? ink.run() : ink.screens())
                            .opacity(selected || !bar.selection ? 1 : 0.35);
    // The list below offers the same stretches to the keyboard.
    return PlainButton(Fill(color).size(std::max(right - left, narrowestStretch), trackHeight), [=] { pick(stretch); },
                       {.name = Stretches::clockRange(stretch.start, stretch.end, bar.calendar),
                        .selected = selected,
                        .focusable = false})
        .padding({.left = left, .top = trackTop});
}

} // namespace

DayBar::DayBar(const Content& content, const Ink& ink, const Pick& pick)
    : View(WithWidth(
          [=](double width) {
              View bar = Drawing([ink](QPainter& painter, const QRectF& rect) { drawRuler(painter, rect, ink); });
              for (const Detail::Stretch& stretch : content.stretches)
                  bar = bar.overlay(stretchButton(content, stretch, width, ink, pick), Qt::AlignLeft | Qt::AlignTop);
              return bar;
          },
          true)) {}
