#include "Tessary/main-window-lists/items/RowCommands.h"

#include "Tessary/main-window-model/TodayModel.h"
#include "Tessary/widgets/controls/Menus.h"
#include "Tessary/widgets/panels/Alert.h"
#include "Tessary/widgets/panels/NotSavedAlert.h"
#include "Tessary/widgets/view/Accessibility.h"
#include "core/analytics/Telemetry.h"
#include "core/records/classification/SiteTags.h"
#include "core/records/privacy/RulesKeeper.h"
#include "core/records/text/L.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMenu>
#include <QUrl>

namespace {

// Always https, so that a recorded text can never make the desktop open anything but a web page.
std::optional<QUrl> webAddress(const QString& key) {
    const QUrl url(u"https://"_s + key, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() ? std::optional(url) : std::nullopt;
}

void openInBrowser(const QString& key) {
    if (const std::optional<QUrl> url = webAddress(key))
        QDesktopServices::openUrl(*url);
}

// The outcome is not tied to the list: somebody who has closed the window by then still needs to hear of a failure.
void changeRules(RulesKeeper& keeper, const QString& what, RulesKeeper::Edit edit) {
    keeper.change(std::move(edit), nullptr, [what](bool succeeded) {
        if (succeeded)
            Telemetry::shared().track(TelemetryEvent::tracking(what));
        else
            showNotSavedAlert();
    });
}

void addToRuleList(RulesKeeper& keeper, const Store& store, QStringList TrackingRules::* list, const QString& value,
                   const QString& what) {
    if ((TrackingRules::load(store).*list).contains(value))
        return;
    changeRules(keeper, what, [list, value](TrackingRules& rules) {
        // The same request may have been waiting ahead of this one.
        if (!(rules.*list).contains(value))
            (rules.*list).append(value);
    });
}

} // namespace

MenuBuilder RowCommands::menu(const QString& id) const {
    return [*this, id](QMenu& menu) {
        if (m_kind != ListKind::apps || id != TrackingRules::hiddenName)
            typeMenu(id)(addSubmenu(menu, L("Type")));
        if (isRealSite(id))
            menu.addSeparator();
        for (const Command& command : privacyCommands(id))
            addMenuItem(menu, command.title, command.run);
    };
}

MenuBuilder RowCommands::childMenu(const QString& childID) const {
    return [kind = m_kind, childID](QMenu& menu) {
        const std::optional<QUrl> url = webAddress(childID);
        if (kind != ListKind::websites || !url)
            return;
        addMenuItem(menu, L("Open Page"), [childID] { openInBrowser(childID); });
        addMenuItem(menu, L("Copy Address"),
                    [url] { QGuiApplication::clipboard()->setText(url->toString(QUrl::FullyEncoded)); });
    };
}

bool RowCommands::offersChildMenu(const QString& childID) const {
    return m_kind == ListKind::websites && webAddress(childID);
}

MenuBuilder RowCommands::typeMenu(const QString& id) const {
    return [*this, key = ruleKey(m_kind, id)](QMenu& menu) {
        const bool isSite = m_kind == ListKind::websites;
        const SiteTags tags = SiteTags::current.get();
        const SiteTag current = isSite ? tags.tag(key) : tags.appTag(key);
        for (const SiteTag tag : allCases<SiteTag>()) {
            const Action choose = [*this, key, tag] { setTag(key, tag); };
            if (!isSite || tag != SiteTag::browser)
                addMenuItem(menu, label(tag), choose, tag == current);
        }
    };
}

bool RowCommands::offersTypePicker(const QString& id) const { return m_kind != ListKind::apps || isIdentifiedApp(id); }

std::vector<RowCommands::Command> RowCommands::actions(const QString& id) const {
    std::vector<Command> commands = privacyCommands(id);
    if (isRealSite(id))
        commands.insert(commands.begin(), {L("Open Website"), [id] { openInBrowser(id); }});
    return commands;
}

void RowCommands::setTag(const QString& key, SiteTag tag) const {
    if (!SiteTags::set(m_model.store(), key, tag)) {
        showNotSavedAlert();
        return;
    }
    m_model.reload(true);
    Telemetry::shared().track(TelemetryEvent::typeChanged(m_kind == ListKind::websites ? u"site"_s : u"app"_s));
}

void RowCommands::keepTimeOnly(const QString& domain) const {
    const Alert question{.message = L("Keep only the time on %@?", domain),
                         .detail = L("From now on this site is recorded under a name you choose, without its address "
                                     "or page titles. What's already recorded changes too, and can't be changed back."),
                         .buttons = {L("Keep Time Only"), L("Cancel")},
                         .field = Alert::Field{.placeholder = L("Name to show, like Break")}};
    const Alert::Answer answer = question.run();
    if (answer.button != 0)
        return;
    const QString typed = answer.text.trimmed().replace(u'\t', u' ');
    changeRules(m_rules, u"time_only"_s,
                [hash = TrackingRules::siteHash(domain), name = typed.isEmpty() ? Sensitive::autoName() : typed](
                    TrackingRules& rules) { rules.namedSites[hash] = name; });
}

void RowCommands::hideSite(const QString& domain) const {
    addToRuleList(m_rules, m_model.store(), &TrackingRules::hiddenSites, domain, u"hide_site"_s);
    Accessibility::announce(L("%@ is hidden.", domain));
}

void RowCommands::hideApp(const QString& bundleID) const {
    addToRuleList(m_rules, m_model.store(), &TrackingRules::hiddenApps, bundleID, u"hide_app"_s);
    // Its row leaves the list with the focus on it, so the person hears nothing else of it.
    Accessibility::announce(L("The app is hidden."));
}

bool RowCommands::isRealSite(const QString& id) const {
    return m_kind == ListKind::websites && !TrackingRules::isMarker(id);
}

bool RowCommands::isIdentifiedApp(const QString& id) const { return m_kind == ListKind::apps && id.contains(u'.'); }

std::vector<RowCommands::Command> RowCommands::privacyCommands(const QString& id) const {
    if (isRealSite(id))
        return {{L("Keep Time Only…"), [*this, id] { keepTimeOnly(id); }},
                {L("Hide This Site"), [*this, id] { hideSite(id); }}};
    if (isIdentifiedApp(id))
        return {{L("Hide This App"), [*this, id] { hideApp(id); }}};
    return {};
}
