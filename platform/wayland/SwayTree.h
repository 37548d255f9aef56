#pragma once

#include "platform/WindowSystem.h"

#include <QJsonObject>

#include <memory>
#include <optional>

// sway's own account of its windows, over the socket that $SWAYSOCK names. Its list of windows for any client tells
// nothing of which window a dialog belongs to; its tree tells that of an Xwayland program's dialogs, as X11 does.
class SwayTree {
public:
    // Nothing unless $SWAYSOCK names a socket.
    static std::unique_ptr<SwayTree> open();

    explicit SwayTree(QByteArray socketPath) : m_socketPath(std::move(socketPath)) {}

    struct Focus {
        // Whether sway answered, and the focused window is the one with this class.
        bool isThat = false;
        // The window that it is a dialog of, or that one's, up to the first that is none; absent for any window but
        // an Xwayland program's dialog.
        std::optional<WindowOwner> owner;
    };

    Focus focus(const QString& windowClass) const;

    // The same, from a tree as sway gives it.
    static Focus focus(const QJsonObject& tree, const QString& windowClass);

private:
    std::optional<QByteArray> ask(quint32 type) const;

    QByteArray m_socketPath;
};
