#include "core/records/base/Configuration.h"

#include "BuildValues.h"

#include <QSettings>

Configuration Configuration::load(const QSettings& settings) {
    const auto value = [&](const QString& key, const char* built) {
        return settings.value(u"Configuration/"_s + key, QString::fromUtf8(built)).toString();
    };
    return {.version = QString::fromUtf8(BuildValues::version),
            .buildNumber = QString::fromUtf8(BuildValues::buildNumber),
            .analyticsEndpoint = value(u"analyticsEndpoint"_s, BuildValues::analyticsEndpoint),
            .analyticsKey = value(u"analyticsKey"_s, BuildValues::analyticsKey),
            .webSite = value(u"webSite"_s, BuildValues::webSite),
            .feedbackAddress = value(u"feedbackAddress"_s, BuildValues::feedbackAddress),
            .cloudFolder = value(u"cloudFolder"_s, BuildValues::cloudFolder),
            .lookupHost = value(u"lookupHost"_s, BuildValues::lookupHost)};
}
