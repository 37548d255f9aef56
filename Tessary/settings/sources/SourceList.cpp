#include "Tessary/settings/sources/SourceList.h"

#include "Tessary/importing/ImportState.h"
#include "Tessary/settings/Pieces.h"
#include "Tessary/settings/sources/SourcesModel.h"
#include "Tessary/widgets/Kit.h"
#include "Tessary/widgets/style/Theme.h"
#include "core/records/base/Clock.h"
#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"

namespace {

using Source = SourcesModel::Source;

struct SourceRow {
    QString icon;
    QString title;
    QString detail;
    bool done = false;
    QString action;
    // Empty when the next step is not taken on this computer.
    Action perform;
    QString notice;

    View view() const {
        const View text = Column{{.spacing = 3},
                                 Text(title, {.size = 14, .weight = QFont::DemiBold, .lines = 2}),
                                 Text(detail, {.size = 12, .color = Color::secondary, .lines = TextStyle::anyLines})};
        return Column{{.spacing = 8},
                      Row{{.spacing = 14, .align = Qt::AlignTop},
                          Symbol(icon, {.size = 20, .color = Theme::accent}).width(28),
                          text.fillWidth(),
                          status().fixed().frame({.minWidth = 70, .align = Qt::AlignRight}).padding({.left = 12})},
                      done ? View() : Notice(notice).padding({.left = 42})}
            .id(icon);
    }

    View status() const {
        if (done)
            return OnMark().padding({.top = 1});
        if (perform)
            // Several rows ask for the same step: "Bring It In" is heard with what it brings in.
            return Button(action, perform, {.description = title});
        return Text(L("Optional"), {.size = 12, .color = Color::secondary}).padding({.top = 1});
    }
};

QString importTitle(bool isReading) { return isReading ? L("Reading…") : L("Bring It In"); }

SourceRow computer(SourcesModel& model) {
    return {u"macbook"_s,
            L("This Mac"),
            L("Which app and site is in front, and whether you're at the keyboard. Window titles stay on this Mac."),
            model.state().ax,
            L("Allow…"),
            [&model] { model.allowWindows(); },
            model.notice(Source::computer)};
}

SourceRow streams(SourcesModel& model) {
    return {u"iphone"_s,
            L("Your iPhone and the last four weeks"),
            L("macOS already keeps which apps were open on this Mac and on your iPhone through iCloud. Needs Full "
              "Disk Access to read them."),
            model.state().disk(),
            L("Open Settings…"),
            [&model] { model.showStreams(); },
            model.notice(Source::streams)};
}

SourceRow websites(SourcesModel& model) {
    return {u"globe"_s,
            L("Websites and pages"),
            L("Which site and page each minute in your browser went to. Allow it when macOS asks, once per browser. "
              "Private windows are left out."),
            model.state().websites,
            L("Allow…"),
            [&model] { model.allowWebsites(); },
            model.notice(Source::websites)};
}

SourceRow backfill(SourcesModel& model) {
    const bool done = model.state().backfill == ImportState::done;
    return {u"clock.arrow.circlepath"_s,
            L("Your browsing before today"),
            done ? model.backfillSummary()
                 : L("Your browsers keep their own history. Velmora reads it once, here on this Mac, so past weeks "
                     "show which sites the time went to."),
            done,
            importTitle(model.state().backfill == ImportState::running),
            [&model] { model.runBackfill(); },
            model.notice(Source::backfill)};
}

SourceRow timing(SourcesModel& model) {
    const SourcesModel::State& state = model.state();
    const QString since =
        state.coverageStart ? Fmt::date(*state.coverageStart, "MMMMd", model.services().clock.calendar()) : u"–"_s;
    return {u"hourglass"_s,
            L("Your history in Timing"),
            state.timing ? L("Brought in. Your days go back to %@.", since)
                         : L("Timing has been keeping this Mac's apps for a while. Velmora reads them once, here on "
                             "this Mac, so your months and patterns start with months instead of days."),
            state.timing,
            importTitle(model.importing()),
            [&model] { model.importTiming(); },
            model.notice(Source::timing)};
}

SourceRow phone(SourcesModel& model) {
    const SourcesModel::State& state = model.state();
    return {u"heart"_s,
            L("Sleep, heart and movement"),
            state.health && !state.activity
                ? L("Sleep and heart are coming in. Update Velmora on your iPhone to add steps and workouts.")
                : L("Sleep, heart rate, steps and workouts from Apple Health, a year back. Velmora on your iPhone "
                    "sends them straight to this Mac over your Wi-Fi."),
            state.health,
            L("Get the iPhone App"),
            model.hasPhonePage() ? Action([&model] { model.getPhoneApp(); }) : Action()};
}

} // namespace

View SourceList(SourcesModel& model) {
    const SourcesModel::State& state = model.state();
    return Column{{.spacing = 18},
                  computer(model).view(),
                  state.streams == Permissions::Streams::absent ? View() : streams(model).view(),
                  websites(model).view(),
                  backfill(model).view(),
                  state.timingInstalled ? timing(model).view() : View(),
                  phone(model).view()};
}
