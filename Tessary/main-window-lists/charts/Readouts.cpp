#include "Tessary/main-window-lists/charts/Readouts.h"

#include "Tessary/widgets/content/Text.h"
#include "Tessary/widgets/layout/Group.h"
#include "Tessary/widgets/layout/Stacks.h"
#include "Tessary/widgets/view/Stage.h"
#include "core/records/base/Text.h"
#include "core/records/text/Fmt.h"

namespace {

// Heard as these words alone: read piece by piece, a figure would say "1 h 05 m", which carries no unit.
View spokenAs(const View& figure, const QString& words) {
    return Wrapped(figure, [=](Stage& stage, const QRectF& rect) {
        stage.addLabel(rect, words);
        const Stage::Environment outer = stage.environment();
        stage.environment().labelled = false;
        figure.place(stage, rect);
        stage.environment() = outer;
    });
}

// Whole minutes, and one for a moment, as the figures show them.
qint64 shownMinutes(Seconds seconds) {
    return std::max<qint64>(floored<qint64>(seconds / secondsPerMinute), seconds > 0 ? 1 : 0);
}

View bigReadoutOf(qint64 minutes, const Ink& ink, double size) {
    const auto figures = [&](const QString& text) {
        return Text(text, {.size = size, .weight = QFont::Light, .color = ink.ink()});
    };
    const auto unit = [&](const QString& text) { return Text(text, {.size = 0.38 * size, .color = ink.sub()}); };
    const StackOptions line{.spacing = 2, .align = Qt::AlignBaseline};

    // The units are the same in every language.
    if (minutes < 60)
        return Row{line, figures(QString::number(minutes)), unit(u"m"_s)};
    return Row{line, figures(QString::number(minutes / 60)), unit(u"h"_s).padding({.right = 6}),
               figures(QString::asprintf("%02lld", minutes % 60)), unit(u"m"_s)};
}

} // namespace

BigReadout::BigReadout(Seconds seconds, const Ink& ink, double size)
    : View(spokenAs(bigReadoutOf(shownMinutes(seconds), ink, size),
                    Fmt::spokenDuration(shownMinutes(seconds) * secondsPerMinute))
               .fixed()) {}

ReadoutRow::ReadoutRow(const QString& label, const QString& value, const Ink& ink)
    : View(Readable(Row{{.align = Qt::AlignBaseline},
                        Text(label, {.size = 11, .color = ink.sub()}),
                        Spacer{8},
                        Text(value, {.size = 11.5, .color = ink.skin.ink().color(0.9)})},
                    4)) {}
