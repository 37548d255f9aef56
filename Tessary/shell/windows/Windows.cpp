#include "Tessary/shell/windows/Windows.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

void Windows::center(QWidget& window) {
    const QScreen* underPointer = QGuiApplication::screenAt(QCursor::pos());
    const QRect available = (underPointer ? underPointer : window.screen())->availableGeometry();
    window.setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size().boundedTo(available.size()), available));
}

void Windows::bringToFront(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}
