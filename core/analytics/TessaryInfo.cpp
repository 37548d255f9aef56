#include "core/analytics/TessaryInfo.h"

#include "core/analytics/Telemetry.h"

namespace {

QString orZero(const QString& text) { return text.isEmpty() ? u"0"_s : text; }

} // namespace

TessaryInfo::TessaryInfo(const Configuration& configuration)
    : shortVersion(orZero(configuration.version)), build(orZero(configuration.buildNumber)),
      site(configuration.webSite), privacy(page(site, u"privacy"_s)) {
    if (!configuration.feedbackAddress.isEmpty()) {
        const QString subject = u"Velmora %1 feedback · %2"_s.arg(version(), Telemetry::diagnosticID());
        feedback = QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(configuration.feedbackAddress, "@+") +
                                     "?subject=" + QUrl::toPercentEncoding(subject, "()"));
    }
}

QUrl TessaryInfo::page(const QUrl& site, const QString& path) {
    if (site.isEmpty())
        return {};
    const QString base = site.toString();
    return base.endsWith(u'/') ? base + path : base + u'/' + path;
}

QString TessaryInfo::version() const { return u"%1 (%2)"_s.arg(shortVersion, build); }
