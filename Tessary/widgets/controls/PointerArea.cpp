#include "Tessary/widgets/controls/PointerArea.h"

#include "Tessary/widgets/view/ViewHost.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

class PointerWidget : public StageWidget {
public:
    explicit PointerWidget(QWidget* parent) : StageWidget(parent) { setMouseTracking(true); }

    void configure(const View& content, const PointerHandlers& handlers) {
        m_handlers = handlers;
        if (cursor().shape() != handlers.cursor)
            setCursor(handlers.cursor);
        stage().show(content);
    }

protected:
    void enterEvent(QEnterEvent* event) override { reportHover(event->position()); }
    void leaveEvent(QEvent*) override { reportHover(std::nullopt); }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) {
            event->ignore();
            return;
        }
        m_pressedAt = event->position();
        report(m_handlers.dragged, *m_pressedAt, *m_pressedAt);
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        const QPointF at = event->position();
        reportHover(QRectF(rect()).contains(at) ? std::optional(at) : std::nullopt);
        if (m_pressedAt)
            report(m_handlers.dragged, *m_pressedAt, at);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || !m_pressedAt)
            return;
        const QPointF from = *std::exchange(m_pressedAt, std::nullopt);
        report(m_handlers.dragEnded, from, event->position());
        if ((event->position() - from).manhattanLength() < QApplication::startDragDistance())
            report(m_handlers.clicked, event->position());
    }

private:
    void reportHover(std::optional<QPointF> at) {
        // A copy, since the handler rebuilds this area and so replaces itself.
        if (const auto moved = m_handlers.moved)
            moved(at, size());
    }

    void report(const auto& handler, auto... points) {
        if (handler)
            ViewHost::perform(*this, [=, size = size()] { handler(points..., size); });
    }

    PointerHandlers m_handlers;
    std::optional<QPointF> m_pressedAt;
};

} // namespace

PointerArea::PointerArea(const View& content, PointerHandlers handlers)
    : View(Wrapped(content, [content, handlers = std::move(handlers)](Stage& stage, const QRectF& rect) {
          stage.widget<PointerWidget>(rect).configure(content, handlers);
      })) {}
