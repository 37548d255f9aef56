#pragma once

#include "core/records/base/Text.h"

class QSettings;

// Values that whoever builds or deploys Velmora chooses. An empty one switches its feature off.
struct Configuration {
    QString version;
    QString buildNumber;
    QString analyticsEndpoint;
    QString analyticsKey;
    QString webSite;
    QString feedbackAddress;
    QString cloudFolder;
    QString lookupHost;

    // The values of the build, overridden by the keys of the same names in the [Configuration] group.
    static Configuration load(const QSettings& settings);
};
