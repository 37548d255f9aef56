// The modifiers of `View` that change its size.

#include "Tessary/widgets/view/View.h"

#include <cmath>

namespace {

class PaddingNode : public Node {
public:
    PaddingNode(View content, const Insets& insets)
        : Node(widened(content.extent(), insets.left + insets.right)), m_content(std::move(content)), m_insets(insets) {
    }

    double height(double width) const override {
        return m_insets.top + m_content.heightAt(inner(width)) + m_insets.bottom;
    }

    double baseline(double width) const override { return m_insets.top + m_content.baselineAt(inner(width)); }

    void place(Stage& stage, const QRectF& rect) const override {
        m_content.place(stage, rect.adjusted(m_insets.left, m_insets.top, -m_insets.right, -m_insets.bottom));
    }

private:
    static Extent widened(const Extent& extent, double by) {
        return {std::max(0.0, extent.min + by), extent.ideal + by, extent.max + by, extent.fillsHeight};
    }

    double inner(double width) const { return width - m_insets.left - m_insets.right; }

    View m_content;
    Insets m_insets;
};

class FrameNode : public Node {
public:
    FrameNode(View content, const Frame& frame)
        : Node(framed(content.extent(), frame)), m_content(std::move(content)), m_frame(frame) {}

    double height(double width) const override {
        if (m_frame.height)
            return *m_frame.height;
        return std::max(m_content.heightAt(inner(width)), m_frame.minHeight.value_or(0));
    }

    double baseline(double width) const override {
        const double own = m_content.baselineAt(inner(width));
        if (m_frame.align.testFlag(Qt::AlignTop))
            return own;
        if (m_content.extent().fillsHeight)
            return height(width);
        const double spare = height(width) - m_content.heightAt(inner(width));
        return own + (m_frame.align.testFlag(Qt::AlignBottom) ? spare : std::floor(spare / 2));
    }

    void place(Stage& stage, const QRectF& rect) const override { m_content.place(stage, rect, m_frame.align); }

private:
    static Extent framed(const Extent& content, const Frame& frame) {
        Extent extent;
        extent.min = frame.minWidth.value_or(std::min(content.min, frame.maxWidth.value_or(unlimited)));
        extent.max = std::max(extent.min, frame.maxWidth.value_or(content.max));
        extent.ideal = extent.widthFor(frame.idealWidth.value_or(content.ideal));
        extent.fillsHeight = !frame.height && (frame.fillsHeight || content.fillsHeight);
        return extent;
    }

    double inner(double width) const { return m_content.extent().widthFor(width); }

    View m_content;
    Frame m_frame;
};

} // namespace

View View::padding(const Insets& insets) const {
    return *this ? View(std::make_shared<PaddingNode>(*this, insets)) : View();
}

View View::padding(double all) const { return padding(all, all); }

View View::padding(double horizontal, double vertical) const {
    return padding({.left = horizontal, .top = vertical, .right = horizontal, .bottom = vertical});
}

View View::frame(const Frame& frame) const { return *this ? View(std::make_shared<FrameNode>(*this, frame)) : View(); }

View View::width(double width, Qt::Alignment align) const {
    return frame({.minWidth = width, .maxWidth = width, .align = align});
}

View View::height(double height, Qt::Alignment align) const { return frame({.height = height, .align = align}); }

View View::size(double width, double height) const {
    return frame({.minWidth = width, .maxWidth = width, .height = height});
}

View View::fillWidth(Qt::Alignment align) const { return frame({.maxWidth = unlimited, .align = align}); }

View View::fill(Qt::Alignment align) const {
    return frame({.maxWidth = unlimited, .fillsHeight = true, .align = align});
}

View View::fixed() const { return width(extent().ideal); }
