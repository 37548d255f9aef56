#include "Tessary/widgets/content/Spinner.h"

#include "Tessary/widgets/view/Stage.h"

#include <QPainter>
#include <QProgressBar>
#include <QTimer>

namespace {

// A progress bar without a range, which is how screen readers know it.
class SpinnerWidget : public QProgressBar {
public:
    explicit SpinnerWidget(QWidget* parent) : QProgressBar(parent) {
        setRange(0, 0);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        m_next.setSingleShot(true);
        m_next.setInterval(100);
        connect(&m_next, &QTimer::timeout, this, [this] {
            m_step = (m_step + 1) % spokes;
            update();
        });
    }

    void setColor(const QColor& color) { m_color = color; }

protected:
    void paintEvent(QPaintEvent*) override {
        const double radius = width() / 2.0;
        const double thickness = radius / 4.5;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_color, thickness, Qt::SolidLine, Qt::RoundCap));
        painter.translate(QRectF(rect()).center());
        painter.rotate(360.0 * m_step / spokes);
        for (int spoke = 1; spoke <= spokes; ++spoke) {
            painter.rotate(360.0 / spokes);
            painter.setOpacity(0.1 + 0.55 * spoke / spokes);
            painter.drawLine(QPointF(0, radius / 2), QPointF(0, radius - thickness / 2));
        }
        m_next.start();
    }

private:
    static constexpr int spokes = 8;

    QTimer m_next;
    QColor m_color;
    int m_step = 0;
};

} // namespace

Spinner::Spinner(double size, const Color& color)
    : View(Leaf(Extent::exactly(size), size, [color](Stage& stage, const QRectF& rect) {
          stage.widget<SpinnerWidget>(rect).setColor(color.in(stage.environment().scheme));
      })) {}
