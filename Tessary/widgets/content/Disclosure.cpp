#include "Tessary/widgets/content/Disclosure.h"

#include "Tessary/widgets/view/Stage.h"

#include <QPainter>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace {

const QString symbolName = u"chevron.right"_s;

class Chevron : public QWidget {
public:
    explicit Chevron(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        m_turn.setDuration(static_cast<int>(Disclosure::duration.count()));
        m_turn.setEasingCurve(QEasingCurve::OutQuad);
        connect(&m_turn, &QVariantAnimation::valueChanged, this, [this] { update(); });
    }

    void configure(bool open, const SymbolStyle& style) {
        const double from = angle();
        m_style = style;
        if (std::exchange(m_open, open) == open || !isVisible())
            return;
        m_turn.stop();
        m_turn.setStartValue(from);
        m_turn.setEndValue(restingAngle());
        m_turn.start();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const QPointF centre = QRectF(rect()).center();
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(centre);
        painter.rotate(angle());
        painter.translate(-centre);
        Symbol::paint(painter, rect(), symbolName, m_style, m_style.color.in(Scheme::of(*this)));
    }

private:
    double restingAngle() const { return m_open ? 90 : 0; }
    double angle() const {
        return m_turn.state() == QAbstractAnimation::Running ? m_turn.currentValue().toDouble() : restingAngle();
    }

    SymbolStyle m_style;
    QVariantAnimation m_turn;
    bool m_open = false;
};

} // namespace

Disclosure::Disclosure(bool open, const SymbolStyle& style)
    : View(Wrapped(Symbol(symbolName, style),
                   [=](Stage& stage, const QRectF& rect) { stage.widget<Chevron>(rect).configure(open, style); })) {}
