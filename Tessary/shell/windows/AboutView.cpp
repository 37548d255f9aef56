#include "Tessary/shell/windows/AboutView.h"

#include "Tessary/looks/SkinStore.h"
#include "Tessary/widgets/Kit.h"
#include "core/analytics/TessaryInfo.h"
#include "core/looks/drawings/SkinIcon.h"
#include "core/records/text/L.h"

#include <QDesktopServices>

namespace {

constexpr double iconSize = 96;
constexpr double callout = 12;

View Caption(const QString& text) {
    TextStyle style = TextStyle::caption();
    style.align = Qt::AlignHCenter;
    return Text(text, style).padding(28, 0);
}

View Link(const QString& title, const QUrl& address) {
    return address.isEmpty() ? View() : LinkButton(title, [address] { QDesktopServices::openUrl(address); }, callout);
}

} // namespace

View AboutView(const TessaryInfo& info) {
    return Column{
        {.spacing = 10, .align = Qt::AlignHCenter},
        Spacer{},
        Drawing::of(SkinIcon{SkinStore::shared().shown(), iconSize}).size(iconSize, iconSize),
        Readable(Column{{.spacing = 10, .align = Qt::AlignHCenter},
                        Text(L("Velmora"), {.size = 17, .weight = QFont::DemiBold}).padding({.top = 6}),
                        Text(L("Version %@ (%@)", info.shortVersion, info.build),
                             {.size = callout, .color = Color::secondary}),
                        Caption(L("Sleep and heart data come from Apple Health, sent straight from your iPhone.") +
                                u' ' + L("Updates arrive through PackageKit, free software under the GNU GPL."))})
            .padding(14, 0),
        Row{{.spacing = 14},
            Link(L("Website"), info.site),
            Link(L("Privacy Policy"), info.privacy),
            Link(L("Contact Us"), info.feedback)}
            .padding({.top = 8}),
        Spacer{},
        Readable(Caption(L("© The Velmora developers"))).padding({.bottom = 16})}
        .size(320, 380);
}
