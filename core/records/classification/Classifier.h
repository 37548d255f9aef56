#pragma once

#include "core/records/Span.h"
#include "core/records/classification/Category.h"

#include <QHash>

// Places a span in a style of work: by its site if a rule knows it, else by its application.
struct Classifier {
    using Table = QHash<QString, Category>;

    // A key that ends in ".*" stands for every identifier that begins with what is before the "*".
    Table bundleRules;
    Table domainRules;

    // Splits the domain each time: a computation over many spans remembers the answers.
    Category category(const Span& span) const;

    Classifier overriding(const Table& bundles, const Table& domains) const;

    static const Table& builtinBundles();
    static const Table& builtinDomains();
    // The two built-in tables, with the Linux applications added.
    static const Classifier& builtin();
};
