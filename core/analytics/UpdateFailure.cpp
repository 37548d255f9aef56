#include "core/analytics/TelemetryEvent.h"

namespace {

// The codes as they travel in PackageKit's signal.
enum PackageKitError {
    noNetwork = 2,
    gpgFailure = 5,
    packageNotInstalled = 7,
    packageNotFound = 8,
    downloadFailed = 10,
    dependencyFailure = 13,
    transactionFailed = 16,
    cancelled = 17,
    noCache = 18,
    repositoryNotFound = 19,
    cannotGetLock = 26,
    nothingToUpdate = 27,
    badSignature = 30,
    missingSignature = 31,
    repositoryMisconfigured = 33,
    fileConflicts = 35,
    packageConflicts = 36,
    repositoryUnavailable = 37,
    packageCorrupt = 40,
    noMoreMirrors = 43,
    noSpace = 46,
    notAuthorized = 48,
    updateNotFound = 49,
    cannotInstallUnsigned = 50,
    cannotUpdateUnsigned = 51,
    failedToConfigure = 56,
    failedToInstall = 58,
    cannotFetchSources = 64,
    cancelledForAnother = 65,
};

} // namespace

OptionalText TelemetryEvent::updateFailure(const QString& domain, int code) {
    if (domain == networkDomain)
        return u"network"_s;
    if (domain != packageKitDomain)
        return u"other"_s;
    const auto among = [code](auto... codes) { return ((code == codes) || ...); };
    if (among(nothingToUpdate, cancelled, cancelledForAnother, notAuthorized))
        return std::nullopt;
    if (among(packageNotInstalled))
        return u"location"_s;
    if (among(packageNotFound, noCache, repositoryNotFound, repositoryMisconfigured, repositoryUnavailable,
              updateNotFound, cannotFetchSources))
        return u"feed"_s;
    if (among(noNetwork, downloadFailed, noMoreMirrors))
        return u"network"_s;
    if (among(gpgFailure, badSignature, missingSignature, packageCorrupt, cannotInstallUnsigned, cannotUpdateUnsigned))
        return u"signature"_s;
    if (among(dependencyFailure, transactionFailed, cannotGetLock, fileConflicts, packageConflicts, noSpace,
              failedToConfigure, failedToInstall))
        return u"install"_s;
    return u"other"_s;
}
