#include "Tessary/looks/DrawingView.h"

#include "core/looks/surface/DrawingSurface.h"

#include <QPainter>

DrawingView::DrawingView(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void DrawingView::setDraw(Draw draw) {
    m_draw = std::move(draw);
    m_pixels = {};
    update();
}

void DrawingView::paintEvent(QPaintEvent*) {
    if (!m_draw)
        return;
    if (m_pixels.isNull() || m_pixels.devicePixelRatio() != devicePixelRatioF())
        m_pixels = renderImage(size(), devicePixelRatioF(), m_draw);
    QPainter(this).drawImage(0, 0, m_pixels);
}

void DrawingView::resizeEvent(QResizeEvent*) { m_pixels = {}; }

// The program runs for years with its windows closed; it should not hold their pixels meanwhile.
void DrawingView::hideEvent(QHideEvent*) { m_pixels = {}; }
