#include "Tessary/main-window-views/stretches/MomentStrip.h"

#include "Tessary/main-window-lists/common/InstrumentSheet.h"
#include "Tessary/main-window-views/stretches/Stretches.h"
#include "Tessary/widgets/Kit.h"
#include "core/records/privacy/TrackingRules.h"
#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"

#include <QPainter>

namespace {

using Content = MomentStrip::Content;
using Hover = std::optional<std::size_t>;

constexpr double narrowestDrawn = 0.3;

Seconds lengthOf(const Content& strip) { return std::max(strip.range.length(), secondsPerMinute); }

void draw(QPainter& painter, const QRectF& rect, const Content& strip, const Span* hovered, const Ink& ink) {
    const auto x = [&](Seconds time) {
        return rect.left() + (time - strip.range.start) / lengthOf(strip) * rect.width();
    };
    fillRounded(painter, rect, 3, ink.track());
    for (const Span& moment : strip.moments) {
        if (const double width = x(moment.end) - x(moment.start); width > narrowestDrawn) {
            painter.fillRect(QRectF(x(moment.start), rect.top(), std::max(width, 0.8), rect.height()),
                             strip.palette.color(moment.bundleID.value_or(moment.app.value_or(QString()))));
        }
    }
    if (hovered) {
        painter.setPen(QPen(ink.ink(), 1.2));
        painter.drawRect(QRectF(x(hovered->start), rect.top() + 0.5, std::max(x(hovered->end) - x(hovered->start), 1.5),
                                rect.height() - 1));
    }
}

View readOut(const Span& moment, const Calendar& calendar, const Ink& ink) {
    const TextStyle quiet{.size = 11, .color = ink.sub()};
    return Row{{.spacing = 6},
               Text(Stretches::clockRange(moment.start, moment.end, calendar), quiet).fixed(),
               Text(TrackingRules::displayName(moment.app.value_or(QString())),
                    {.size = 11, .weight = QFont::Medium, .color = ink.ink()}),
               moment.domain
                   ? Text(TrackingRules::displayName(*moment.domain), {.size = 11, .color = ink.ink()}).opacity(0.8)
                   : View(),
               Text(moment.title.value_or(QString()), quiet),
               Spacer{},
               Text(InstrumentSheet::hm(moment.duration()),
                    {.size = 11, .color = ink.sub(), .spoken = Fmt::spokenDuration(moment.duration())})
                   .fixed()};
}

View stripOf(const std::shared_ptr<const Content>& strip, const Ink& ink, const Binding<Hover>& hover) {
    const Span* hovered = hover.value && *hover.value < strip->moments.size() ? &strip->moments[*hover.value] : nullptr;
    const auto moved = [=](std::optional<QPointF> point, QSizeF size) {
        if (point)
            hover.set(Stretches::momentAt(strip->moments, strip->range.start + lengthOf(*strip) * point->x() /
                                                                                   std::max(size.width(), 1.0)));
        else
            hover.set({});
    };
    const Drawing drawing([=](QPainter& painter, const QRectF& rect) { draw(painter, rect, *strip, hovered, ink); });
    const View label = hovered ? readOut(*hovered, strip->calendar, ink)
                               : Text(L("%d moments, point at the strip to see each one", strip->moments.size()),
                                      {.size = 11, .color = ink.sub()})
                                     .opacity(0.8);
    return Column{{.spacing = 6}, PointerArea(drawing.height(26), {.moved = moved}), label.height(14)};
}

} // namespace

AppPalette::AppPalette(const std::vector<Detail::Item>& apps, const Skin& skin) : m_other(skin.sub().color(0.45)) {
    const std::array<RGB, 3>& parts = skin.parts();
    const std::array colors{skin.light(),
                            parts[1],
                            parts[2],
                            parts[0],
                            skin.light().mix(skin.ground(), 0.45),
                            parts[1].mix(skin.ink(), 0.4)};
    for (std::size_t i = 0; i < std::min(apps.size(), colors.size()); ++i)
        m_colors.insert(apps[i].id, colors[i].color());
}

MomentStrip::MomentStrip(Content content, const Ink& ink)
    : View(Local<Hover>([strip = std::make_shared<const Content>(std::move(content)),
                         ink](const Binding<Hover>& hover) { return stripOf(strip, ink, hover); })) {}
