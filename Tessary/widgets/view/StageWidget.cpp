#include "Tessary/widgets/view/StageWidget.h"

#include <QPaintEvent>
#include <QPainter>

StageWidget::StageWidget(QWidget* parent) : QWidget(parent), m_stage(*this) {}

bool StageWidget::event(QEvent* event) { return m_stage.handle(*event) || QWidget::event(event); }

void StageWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    m_stage.paint(painter, event->rect());
}
