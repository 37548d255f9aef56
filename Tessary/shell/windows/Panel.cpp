#include "Tessary/shell/windows/Panel.h"

#include "Tessary/shell/windows/Windows.h"

#include <QShortcut>
#include <QVBoxLayout>

Panel::Panel(QWidget* content, const QString& title)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(content);
    layout->activate();
    Windows::center(*this);
    new QShortcut(Qt::CTRL | Qt::Key_W, this, this, &QWidget::close);
}

void Panel::closeOnEscape() { new QShortcut(Qt::Key_Escape, this, this, &QWidget::close); }

void Panel::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit closed();
}
