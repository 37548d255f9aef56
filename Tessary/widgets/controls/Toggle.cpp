#include "Tessary/widgets/controls/Toggle.h"

#include "Tessary/widgets/content/Shapes.h"
#include "Tessary/widgets/view/ViewHost.h"
#include "core/looks/surface/Paths.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QVariantAnimation>

namespace {

constexpr QSizeF trackSize(36, 20);
// The ring's width and a gap of as much again, so that the ring never runs into the track.
constexpr double ringWidth = 2;
constexpr double ringRoom = 2 * ringWidth;

class SwitchButton : public QAbstractButton {
public:
    explicit SwitchButton(QWidget* parent) : QAbstractButton(parent) {
        setCheckable(true);
        setFocusPolicy(Qt::TabFocus);
        m_slide.setDuration(140);
        m_slide.setEasingCurve(QEasingCurve::OutCubic);
        connect(&m_slide, &QVariantAnimation::valueChanged, this, [this] { update(); });
        connect(this, &QAbstractButton::toggled, this, &SwitchButton::slide);
    }

    void configure(const QString& name, const QString& description, bool on, SetFlag set) {
        m_set = std::move(set);
        if (name != accessibleName())
            setAccessibleName(name);
        if (description != accessibleDescription())
            setAccessibleDescription(description);
        const QScopedValueRollback showing(m_showing, true);
        setChecked(on);
    }

protected:
    void focusInEvent(QFocusEvent* event) override {
        m_focusVisible = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
        QAbstractButton::focusInEvent(event);
    }

    void paintEvent(QPaintEvent*) override {
        const Scheme scheme = Scheme::of(*this);
        const bool sliding = m_slide.state() == QAbstractAnimation::Running;
        const double position = sliding ? m_slide.currentValue().toDouble() : double(isChecked());
        const QRectF track({ringRoom, ringRoom}, trackSize);
        const double radius = track.height() / 2;
        const QPointF knob(track.left() + radius + position * (track.width() - 2 * radius), track.center().y());

        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(isEnabled() ? 1 : 0.4);
        fillRounded(painter, track, radius, Color(Color::primary).opacity(0.2 * (1 - position)).in(scheme));
        fillRounded(painter, track, radius, Color(Color::accent).opacity(position).in(scheme));
        painter.fillPath(circlePath(knob + QPointF(0, 0.6), radius - 1.6), QColor(0, 0, 0, 36));
        painter.fillPath(circlePath(knob, radius - 2), Qt::white);
        // A switch that is on is the accent's own colour, so its ring takes the ink's.
        if (hasFocus() && m_focusVisible) {
            painter.setOpacity(1);
            const Color ring = isChecked() ? Color::primary : Color::focusRing;
            strokeRounded(painter, rect(), height() / 2.0, ring.in(scheme), ringWidth);
        }
    }

private:
    // Screen readers toggle without clicking, so every change that is not the model's own counts as a request.
    void slide(bool on) {
        if (isVisible()) {
            m_slide.setStartValue(double(!on));
            m_slide.setEndValue(double(on));
            m_slide.start();
        }
        if (!m_showing)
            ViewHost::perform(*this, [set = m_set, on] { set(on); });
    }

    SetFlag m_set;
    QVariantAnimation m_slide;
    bool m_showing = false;
    bool m_focusVisible = false;
};

} // namespace

Toggle::Toggle(const QString& name, bool on, SetFlag set, const QString& description)
    : View(Leaf(Extent::exactly(trackSize.width()), trackSize.height(),
                [=, set = std::move(set)](Stage& stage, const QRectF& rect) {
                    stage.widget<SwitchButton>(rect.adjusted(-ringRoom, -ringRoom, ringRoom, ringRoom))
                        .configure(name, description, on, set);
                })) {}
