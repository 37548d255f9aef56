// Draws every drawing of every look from generated records, for judging them by eye:
//
//     contact-sheet FOLDER [SCALE]

#include "core/analysis/figure/FigureLoader.h"
#include "core/looks/SkinBackdrop.h"
#include "core/looks/drawings/LongView.h"
#include "core/looks/drawings/MenuGlyph.h"
#include "core/looks/drawings/MiniDay.h"
#include "core/looks/drawings/SceneView.h"
#include "core/looks/drawings/SkinIcon.h"
#include "core/looks/drawings/SkinThumb.h"
#include "core/looks/drawings/YearRuler.h"
#include "core/looks/surface/DrawingSurface.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TemporaryStore.h"
#include "tests/support/generator/RecordGenerator.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>

namespace {

struct Records {
    FigureSet today;
    FigureSet finished;
    ScreenYear year;
    int dayOfYear = 0;
};

Records generateRecords() {
    const Calendar calendar = berlin();
    const Seconds now = berlinTime(2025, 6, 18, 17, 40);
    const Seconds today = calendar.startOfDay(now);
    TemporaryStore store;
    if (!RecordGenerator(calendar).fill(store, 100, now))
        qFatal("The records could not be generated.");
    return {.today = FigureLoader::load(store, today, 28, calendar, now),
            .finished = FigureLoader::load(store, calendar.addDays(today, -1), 9, calendar, now),
            .year = FigureLoader::year(store, today, calendar, now),
            .dayOfYear = calendar.date(now).dayOfYear() - 1};
}

// The large drawings, as the day pane stacks them.
constexpr QSizeF pageSize(1180, 990);

void drawPage(QPainter& painter, Skin skin, const Records& records) {
    const double width = pageSize.width() - 72;
    SceneView{.f = records.today,
              .t = skin,
              .floor = 108,
              .amp = 250,
              .labels = true,
              .axis = true,
              .inset = 36,
              .calendar = berlin()}
        .draw(painter, {0, 0, pageSize.width(), 520});

    const QRectF daysFrame(36, 530, width, LongView::height(skin, 28, width));
    LongView{.days = records.today.history, .t = skin}.draw(painter, daysFrame);
    LongView{.days = records.today.history, .t = skin, .pick = 19}.draw(painter, daysFrame);

    YearRuler{.year = records.year, .t = skin, .selected = records.dayOfYear, .today = records.dayOfYear, .hover = 120}
        .draw(painter, {36, 890, width, 84});
}

void drawMiniDays(QPainter& painter, Skin skin, const std::vector<DayCurve>& days, QPointF origin) {
    painter.fillRect(QRectF(origin, QSizeF(640, 50)), SkinBackdrop::top(skin));
    for (int i = 0; i < 6; ++i) {
        const DayCurve day = i == 0 ? DayCurve() : days[i];
        const QPointF place = origin + QPointF(10 + 105 * i, 8);
        const QSizeF size(i == 1 ? 40 : 96, 34);
        MiniDay{.day = day, .skin = skin, .on = i == 5, .sky = true}.draw(painter, {place, size});
        MiniDay{.day = day, .skin = skin, .on = i == 5}.draw(painter, {place + QPointF(0, 52), QSizeF(96, 46)});
    }
}

void drawIcons(QPainter& painter, Skin skin, QPointF origin) {
    painter.save();
    painter.translate(origin);
    painter.fillRect(QRectF(0, 0, 640, 200), QColor(0xECECEE));
    SkinIcon{.skin = skin, .size = 200}.draw(painter, {0, 0, 200, 200});
    SkinIcon{.skin = skin, .size = 32}.draw(painter, {200, 20, 32, 32});
    SkinIcon{.skin = skin, .size = 80, .full = true}.draw(painter, {205, 100, 80, 80});
    SkinThumb{.skin = skin, .set = FigureSet::sample()}.draw(painter, {300, 20, 176, 106});
    MenuGlyph{.skin = skin}.draw(painter, {250, 27, 18, 18});
    painter.scale(8, 8);
    MenuGlyph{.skin = skin}.draw(painter, {61, 3, 18, 18});
    painter.restore();
}

// The small drawings, and the large ones in awkward sizes and with awkward days.
constexpr QSizeF detailsSize(1200, 900);

void drawDetails(QPainter& painter, Skin skin, const Records& records) {
    const auto scene = [&](const FigureSet& figure, double amp) {
        return SceneView{.f = figure,
                         .t = skin,
                         .floor = 60,
                         .amp = amp,
                         .labels = true,
                         .axis = true,
                         .inset = 20,
                         .calendar = berlin()};
    };
    scene(records.finished, 130).draw(painter, {0, 0, 520, 240});
    LongView{.days = records.finished.history, .t = skin}.draw(painter, {0, 250, 520, LongView::height(skin, 9, 520)});
    LongView{.days = {records.today.day}, .t = skin}.draw(painter, {0, 570, 260, LongView::height(skin, 1, 260)});

    FigureSet withoutLayers = records.today;
    withoutLayers.day.layers.clear();
    withoutLayers.marks.clear();
    scene(withoutLayers, 90).draw(painter, {540, 0, 320, 180});
    scene({}, 90).draw(painter, {870, 0, 320, 180});
    drawMiniDays(painter, skin, records.finished.history, {540, 200});
    drawIcons(painter, skin, {540, 330});

    painter.translate(280, 620);
    painter.scale(0.4, 0.4);
    SceneView{
        .f = records.finished, .t = skin, .floor = 108, .amp = 250, .axis = true, .inset = 36, .calendar = berlin()}
        .draw(painter, {0, 0, 2280, 520});
}

} // namespace

int main(int argc, char** argv) {
    const Sandbox sandbox;
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    const double scale = arguments.value(2, u"1"_s).toDouble();
    if (arguments.size() < 2 || scale <= 0 || !QDir().mkpath(arguments[1])) {
        qWarning("usage: contact-sheet FOLDER [SCALE]");
        return 2;
    }

    const Records records = generateRecords();
    const auto save = [&](Skin skin, const QString& name, QSizeF size, auto draw) {
        const QImage sheet = renderImage(size, scale, [&](QPainter& painter, const QRectF& frame) {
            SkinBackdrop{skin}.draw(painter, frame);
            draw(painter, skin, records);
        });
        return sheet.save(QDir(arguments[1]).filePath(u"%1-%2.png"_s.arg(skin.rawValue(), name)));
    };
    const bool saved = std::ranges::all_of(Skin::allCases(), [&](Skin skin) {
        return save(skin, u"page"_s, pageSize, drawPage) && save(skin, u"details"_s, detailsSize, drawDetails);
    });
    return saved ? 0 : 1;
}
