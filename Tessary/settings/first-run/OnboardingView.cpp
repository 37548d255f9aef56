#include "Tessary/settings/first-run/OnboardingView.h"

#include "Tessary/looks/SkinStore.h"
#include "Tessary/settings/PollWhileShown.h"
#include "Tessary/settings/first-run/Page.h"
#include "Tessary/settings/sources/SourceList.h"
#include "Tessary/widgets/Kit.h"
#include "core/looks/drawings/SkinIcon.h"
#include "core/records/base/Clock.h"
#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"

namespace {

constexpr double iconSize = 56;

View header() {
    return Row{{.spacing = 14},
               Drawing::of(SkinIcon{SkinStore::shared().shown(), iconSize}).size(iconSize, iconSize),
               Column{{.spacing = 4},
                      Text(L("Where your 24 hours go"), {.size = 24, .weight = QFont::Bold, .lines = 2}),
                      Text(L("Sleep, screens and the time in between, kept for you. Nothing to log, nothing to tag."),
                           {.color = Color::secondary, .lines = TextStyle::anyLines})}
                   .fillWidth()};
}

} // namespace

OnboardingView::OnboardingView(const SettingsServices& services, Action finish, QWidget* parent)
    : ViewHost(parent), m_model(services), m_finish(std::move(finish)) {
    connect(&m_model, &SourcesModel::changed, this, &ViewHost::refresh);
    pollWhileShown(*this, SourcesModel::pollInterval, [this] { m_model.refresh(); });
}

View OnboardingView::body() {
    const View footer =
        Row{{.spacing = 16},
            Text(statusLine(), {.size = 12, .color = Color::secondary, .lines = TextStyle::anyLines}).fillWidth(),
            NextButton(L("Continue"), m_finish)};
    return Page(
        Column{{.spacing = 22}, header(), Hairline(), SourceList(m_model).fill(Qt::AlignTop), Hairline(), footer}
            .padding(28));
}

QString OnboardingView::statusLine() const {
    const SourcesModel::State& state = m_model.state();
    // Where there are no usage streams, nothing is missing.
    const bool hasItsPast = state.streams != Permissions::Streams::refused || state.timing;
    if (!state.ax || !hasItsPast)
        return L("You can turn these on later in Settings › Sources.");
    const Clock& clock = m_model.services().clock;
    return L("You're set. Your days since %@ are ready.",
             state.coverageStart ? Fmt::date(*state.coverageStart, "MMMMd", clock.calendar()) : L("today"));
}
