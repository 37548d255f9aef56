#include "Tessary/settings/PollWhileShown.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class Poll : public QTimer {
public:
    Poll(QWidget& widget, std::function<void()> poll) : QTimer(&widget), m_poll(std::move(poll)) {
        connect(this, &QTimer::timeout, this, m_poll);
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            m_poll();
            start();
        } else if (event->type() == QEvent::Hide) {
            stop();
        }
        return false;
    }

private:
    std::function<void()> m_poll;
};

} // namespace

void pollWhileShown(QWidget& widget, std::chrono::milliseconds interval, std::function<void()> poll) {
    (new Poll(widget, std::move(poll)))->setInterval(interval);
}
