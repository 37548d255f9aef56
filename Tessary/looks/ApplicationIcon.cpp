#include "Tessary/looks/ApplicationIcon.h"

#include "core/looks/drawings/SkinIcon.h"
#include "core/looks/surface/Paths.h"

#include <QIconEngine>
#include <QPainter>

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
        const int side = std::min(rect.width(), rect.height());
        painter->drawImage(centredSquare(rect, side), image(side * painter->device()->devicePixelRatio()));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        return QPixmap::fromImage(image(std::min(size.width(), size.height())));
    }

private:
    // Always laid out large and scaled, because stars and rims do not shrink below a least size.
    QImage image(double pixels) const {
        constexpr double size = 512;
        return SkinIcon{.skin = m_skin, .size = size}.image(pixels / size);
    }

    Skin m_skin;
};

} // namespace

QIcon applicationIcon(Skin skin) { return QIcon(new SkinIconEngine(skin)); }
