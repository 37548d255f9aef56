#include "core/records/classification/Classifier.h"

#include "core/records/base/Hosts.h"
#include "core/records/classification/BundleRules.h"
#include "core/records/classification/tables/LinuxApps.h"

Category Classifier::category(const Span& span) const {
    if (const auto bySite = span.domain ? Hosts::lookUp(domainRules, span.domain->toLower()) : std::nullopt)
        return *bySite;
    return span.bundleID ? lookUpBundle(bundleRules, *span.bundleID).value_or(Category::other) : Category::other;
}

Classifier Classifier::overriding(const Table& bundles, const Table& domains) const {
    Classifier result = *this;
    result.bundleRules.insert(bundles);
    result.domainRules.insert(domains);
    return result;
}

const Classifier& Classifier::builtin() {
    static const Classifier classifier = Classifier{builtinBundles(), builtinDomains()}.overriding(linuxApps(), {});
    return classifier;
}
