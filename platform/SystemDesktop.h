#pragma once

#include "platform/Desktop.h"

#include <memory>

// Chooses and owns the back ends for the desktop that the program runs on. A facility that is missing answers
// nothing and costs only its own feature.
class SystemDesktop {
public:
    SystemDesktop();
    ~SystemDesktop();

    Desktop facilities() const;

private:
    std::unique_ptr<WindowSystem> m_windows;
    std::unique_ptr<BrowserTabs> m_tabs;
    std::unique_ptr<SessionEvents> m_session;
    std::unique_ptr<UserNotifications> m_notifications;
};
