#pragma once

#include "Tessary/looks/DrawingView.h"
#include "Tessary/widgets/view/Stage.h"

// A costly drawing of the looks, filling its frame. It is drawn again only for another `figure` object or another size,
// so keep the pointer from one body to the next.
template <class Figure>
struct CachedDrawing : View {
    explicit CachedDrawing(std::shared_ptr<const Figure> figure)
        : View(Leaf(Extent::filling(), 0, [figure = std::move(figure)](Stage& stage, const QRectF& rect) {
              stage.widget<Keeper>(rect).setFigure(figure);
          })) {}

private:
    class Keeper : public DrawingView {
    public:
        explicit Keeper(QWidget* parent) : DrawingView(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

        void setFigure(const std::shared_ptr<const Figure>& figure) {
            if (std::exchange(m_figure, figure) != figure)
                setDraw([this](QPainter& painter, const QRectF& frame) { m_figure->draw(painter, frame); });
        }

    private:
        std::shared_ptr<const Figure> m_figure;
    };
};
