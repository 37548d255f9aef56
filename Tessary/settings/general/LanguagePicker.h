#pragma once

#include "Tessary/widgets/view/View.h"

class QSettings;

// The choice of the interface language, as rows of a form. A language is settled at launch, so after a change it
// offers to reopen the application.
class LanguagePicker {
public:
    explicit LanguagePicker(QSettings& settings) : m_settings(settings) {}

    Views rows();

private:
    // Empty for the system's language.
    QString choice() const;
    void choose(const QString& code);
    void fill(QMenu& menu);

    QSettings& m_settings;
    bool m_changed = false;
};
