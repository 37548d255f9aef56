#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// Shows a drawing (`SceneView`, `LongView`, `MiniDay` and the like) and keeps its pixels until the drawing, the size
// or the device scale changes, so that scrolling and whatever moves over it cost only a copy.
class DrawingView : public QWidget {
public:
    using Draw = std::function<void(QPainter&, const QRectF&)>;

    explicit DrawingView(QWidget* parent = nullptr);

    // An empty function shows nothing.
    void setDraw(Draw draw);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Draw m_draw;
    QImage m_pixels;
};
