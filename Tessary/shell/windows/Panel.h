#pragma once

#include <QWidget>

// A small window that is exactly as large as its content asks to be: it can be closed, and that is all.
class Panel : public QWidget {
    Q_OBJECT

public:
    // Adopts the content.
    Panel(QWidget* content, const QString& title);

    // For a window that asks nothing of the person: Escape closes it too.
    void closeOnEscape();

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
};
