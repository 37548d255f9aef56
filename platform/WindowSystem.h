#pragma once

#include "core/records/base/Numbers.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The names by which a window tells its application; see `Applications::identify`.
struct WindowOwner {
    QString appID;          // The X11 window class or the Wayland app id.
    QStringList hints = {}; // Others, the most telling first: on X11 the GTK application id and the class's instance.

    bool operator==(const WindowOwner&) const = default;
};

// The window that has the person's attention.
struct FrontWindow {
    QString appID; // As in `WindowOwner`.
    QString title;
    std::optional<qint64> pid = {}; // Some compositors do not tell.
    quint64 id = 0;                 // Tells the open windows apart; 0 where they cannot be.
    QStringList hints = {};         // As in `WindowOwner`.
    QString role = {};              // What the window says it is for, on X11 (WM_WINDOW_ROLE): "browser" for one.

    WindowOwner owner() const { return {appID, hints}; }

    bool operator==(const FrontWindow&) const = default;
};

// How much was typed, clicked and scrolled. Which key or button it was is never kept.
struct InputCounts {
    int keys = 0;
    int clicks = 0;
    int scrolls = 0;

    bool operator==(const InputCounts&) const = default;
};

// What the X server or the Wayland compositor tells about windows and input. Main thread only.
class WindowSystem : public QObject {
    Q_OBJECT

public:
    enum class Setup { done, needsNewLogin, extensionsOff, unsupported };

    // Whether the front window can be named. Never prompts, and is cheap enough to poll.
    virtual bool isTrusted() = 0;

    // "Allow…": sets up whatever this desktop needs before it names the front window.
    virtual Setup requestTrust() { return isTrusted() ? Setup::done : Setup::unsupported; }

    // Absent while no window has the focus, and when it vanishes while being asked about.
    virtual std::optional<FrontWindow> frontWindow() = 0;

    // The names of every ordinary window's application, in any order and with repeats.
    virtual std::vector<WindowOwner> openApplications() = 0;

    // The title of every ordinary window, the front one's among them, in any order. Absent where they cannot be read.
    virtual std::optional<QStringList> openTitles() { return std::nullopt; }

    // The time since the last input event of any type.
    virtual Seconds idleSeconds() = 0;

    // The input that went to other applications since the last call. Stays zero where it cannot be counted.
    virtual InputCounts takeInputCounts() { return {}; }

signals:
    // Another window came to the front. Sent from the event loop, never from inside one of the calls above.
    void activated();
};
