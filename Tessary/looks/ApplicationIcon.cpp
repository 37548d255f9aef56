#include "Tessary/looks/ApplicationIcon.h"

#include "core/looks/drawings/SkinIcon.h"

#include <QIconEngine>

namespace {

class SkinIconEngine final : public QIconEngine {
public:
    explicit SkinIconEngine(Skin skin) : m_skin(skin) {}

    QIconEngine* clone() const override { return new SkinIconEngine(m_skin); }

    // What the window manager is given.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        fitting(rect.size()).draw(*painter, rect);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        return QPixmap::fromImage(fitting(size).image(1));
    }

private:
    SkinIcon fitting(QSizeF size) const { return {.skin = m_skin, .size = std::min(size.width(), size.height())}; }

    Skin m_skin;
};

} // namespace

QIcon applicationIcon(Skin skin) { return QIcon(new SkinIconEngine(skin)); }
