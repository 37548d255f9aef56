#include "Tessary/widgets/layout/FlowLayout.h"

#include "Tessary/widgets/layout/Stacks.h"

namespace {

class FlowNode : public Node {
public:
    FlowNode(const FlowLayout::Options& options, Views children)
        : Node(extentOf(children, options.spacing)), m_options(options), m_children(std::move(children)) {}

    double height(double width) const override {
        double bottom = 0;
        for (const QRectF& frame : framesWithin(width))
            bottom = std::max(bottom, frame.bottom());
        return bottom;
    }

    void place(Stage& stage, const QRectF& rect) const override {
        const std::vector<QRectF> frames = framesWithin(rect.width());
        for (std::size_t i = 0; i < frames.size(); ++i)
            m_children[i].place(stage, frames[i].translated(rect.topLeft()));
    }

private:
    static Extent extentOf(const Views& children, double spacing) {
        const double oneLine = Row{{.spacing = spacing}, children}.extent().ideal;
        return {.ideal = oneLine, .max = oneLine};
    }

    std::vector<QRectF> framesWithin(double width) const {
        std::vector<QRectF> frames;
        QPointF next;
        double lineHeight = 0;
        for (const View& child : m_children) {
            const QSizeF size(child.extent().ideal, child.heightAt(child.extent().ideal));
            if (next.x() > 0 && next.x() + size.width() > width)
                next = {0, next.y() + std::exchange(lineHeight, 0) + m_options.lineSpacing};
            frames.emplace_back(next, size);
            next.rx() += size.width() + m_options.spacing;
            lineHeight = std::max(lineHeight, size.height());
        }
        return frames;
    }

    FlowLayout::Options m_options;
    Views m_children;
};

} // namespace

FlowLayout::FlowLayout(const Options& options, Views children)
    : View(std::make_shared<FlowNode>(options, std::move(children))) {}
