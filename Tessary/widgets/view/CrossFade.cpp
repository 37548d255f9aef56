#include "Tessary/widgets/view/CrossFade.h"

#include <QPainter>
#include <QVariantAnimation>
#include <QWidget>

namespace {

// A picture of part of a window that lies over that part, fades and deletes itself.
class Afterimage : public QWidget {
public:
    Afterimage(QWidget& window, const QRect& area, std::chrono::milliseconds duration) : m_picture(window.grab(area)) {
        setParent(&window);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(area);
        m_fade.setStartValue(1.0);
        m_fade.setEndValue(0.0);
        m_fade.setDuration(static_cast<int>(duration.count()));
        m_fade.setEasingCurve(QEasingCurve::OutQuad);
        connect(&m_fade, &QVariantAnimation::valueChanged, this, [this] { update(); });
        connect(&m_fade, &QVariantAnimation::finished, this, &QObject::deleteLater);
        m_fade.start();
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setOpacity(m_fade.currentValue().toDouble());
        painter.drawPixmap(0, 0, m_picture);
    }

private:
    QPixmap m_picture;
    QVariantAnimation m_fade;
};

} // namespace

void crossFade(QWidget& widget, std::chrono::milliseconds duration) {
    // The window holds the picture, because a refresh of the widget brings its own children to the front.
    if (QWidget* window = widget.window(); widget.isVisible())
        new Afterimage(*window, {widget.mapTo(window, QPoint()), widget.size()}, duration);
}
