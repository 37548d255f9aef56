#pragma once

#include "core/records/classification/Classifier.h"

// Classifies each pair of site and application once. For one computation on one thread.
class CategoryMemo {
public:
    explicit CategoryMemo(const Classifier& classifier) : m_classifier(classifier) {}

    Category category(const Span& span);

private:
    const Classifier& m_classifier;
    QHash<QString, Classifier::Table> m_byDomain;
};
