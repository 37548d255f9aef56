#pragma once

#include "platform/PackageUpdates.h"

#include <memory>

class Panel;

// What the person sees of an update that they asked for. The alerts take the place of the progress window, and wait
// for their answer.
class UpdateDialogs {
public:
    UpdateDialogs();
    ~UpdateDialogs();

    void showChecking();
    void showInstalling(const QString& version);
    void hideProgress();

    // True for "Install and Reopen".
    bool offer(const QString& version);
    void tellUpToDate();
    void tellFailure(const PackageUpdates::Error& error);

private:
    void showProgress(const QString& text);

    std::unique_ptr<Panel> m_progress;
};
