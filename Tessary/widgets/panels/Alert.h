#pragma once

#include <QStringList>

#include <optional>

class QWidget;

// A modal question or notice. All its texts are plain text.
struct Alert {
    struct Field {
        QString placeholder;
        QString text;
    };

    struct Answer {
        // Index into `buttons`; none when the alert was dismissed with Escape or closed.
        std::optional<int> button;
        QString text;
    };

    QString message;
    QString detail;
    // The first is the default one.
    QStringList buttons;
    // The first button cannot be undone, so it is red and Return does not press it.
    bool destructive = false;
    std::optional<Field> field;

    // Waits for the answer. Without a parent the alert belongs to the active window.
    Answer run(QWidget* parent = nullptr) const;
};
