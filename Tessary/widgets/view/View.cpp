#include "Tessary/widgets/view/View.h"

#include "Tessary/widgets/view/Stage.h"

#include <cmath>

namespace {

class WrappedNode : public Node {
public:
    WrappedNode(View content, Wrapped::Placer place)
        : Node(content.extent()), m_content(std::move(content)), m_place(std::move(place)) {}

    double height(double width) const override { return m_content.heightAt(width); }
    double baseline(double width) const override { return m_content.baselineAt(width); }
    void place(Stage& stage, const QRectF& rect) const override { m_place(stage, rect); }

private:
    View m_content;
    Wrapped::Placer m_place;
};

class LeafNode : public Node {
public:
    LeafNode(const Extent& extent, double height, Wrapped::Placer place)
        : Node(extent), m_height(height), m_place(std::move(place)) {}

    double height(double) const override { return m_height; }
    void place(Stage& stage, const QRectF& rect) const override { m_place(stage, rect); }

private:
    double m_height;
    Wrapped::Placer m_place;
};

// Centring lands on whole points, so that edges stay sharp.
double offsetWithin(double spare, bool atStart, bool atEnd) {
    if (atStart)
        return 0;
    return atEnd ? spare : std::floor(spare / 2);
}

View withEnvironment(const View& view, std::function<void(Stage::Environment&)> change) {
    return Wrapped(view, [view, change = std::move(change)](Stage& stage, const QRectF& rect) {
        const Stage::Environment outer = stage.environment();
        change(stage.environment());
        view.place(stage, rect);
        stage.environment() = outer;
    });
}

// Runs `before` with the view's rectangle, then places the view.
View preceded(const View& view, Wrapped::Placer before) {
    return Wrapped(view, [view, before = std::move(before)](Stage& stage, const QRectF& rect) {
        before(stage, rect);
        view.place(stage, rect);
    });
}

} // namespace

Wrapped::Wrapped(const View& content, Placer place)
    : View(content ? std::make_shared<WrappedNode>(content, std::move(place)) : nullptr) {}

Leaf::Leaf(const Extent& extent, double height, Wrapped::Placer place)
    : View(std::make_shared<LeafNode>(extent, height, std::move(place))) {}

void View::place(Stage& stage, const QRectF& area, Qt::Alignment align) const {
    if (!m_node)
        return;
    const double width = extent().widthFor(area.width());
    const double height = std::max(m_node->height(width), extent().fillsHeight ? area.height() : 0);
    const double x = offsetWithin(area.width() - width, align.testFlag(Qt::AlignLeft), align.testFlag(Qt::AlignRight));
    const double y =
        offsetWithin(area.height() - height, align.testFlag(Qt::AlignTop), align.testFlag(Qt::AlignBottom));
    m_node->place(stage, {area.x() + x, area.y() + y, width, height});
}

View View::background(const View& behind, Qt::Alignment align) const {
    return preceded(*this, [=](Stage& stage, const QRectF& rect) { behind.place(stage, rect, align); });
}

View View::overlay(const View& above, Qt::Alignment align) const {
    return Wrapped(*this, [content = *this, above, align](Stage& stage, const QRectF& rect) {
        content.place(stage, rect);
        above.place(stage, rect, align);
    });
}

View View::opacity(double opacity) const {
    return withEnvironment(*this, [=](Stage::Environment& environment) { environment.opacity *= opacity; });
}

View View::disabled(bool disabled) const {
    return withEnvironment(*this, [=](Stage::Environment& environment) { environment.enabled &= !disabled; });
}

View View::scheme(const Scheme& scheme) const {
    return withEnvironment(*this, [=](Stage::Environment& environment) { environment.scheme = scheme; });
}

View View::id(const QString& id) const {
    const View scoped =
        withEnvironment(*this, [=](Stage::Environment& environment) { environment.scope += u'/' + id; });
    return preceded(scoped, [=](Stage& stage, const QRectF& rect) { stage.addAnchor(rect, id); });
}

View View::help(const QString& text) const {
    if (text.isEmpty())
        return *this;
    return preceded(*this, [=](Stage& stage, const QRectF& rect) { stage.addToolTip(rect, text); });
}

View View::contextMenu(MenuBuilder build) const {
    return preceded(*this,
                    [build = std::move(build)](Stage& stage, const QRectF& rect) { stage.addMenu(rect, build); });
}

View View::described(const QString& label) const {
    return preceded(*this, [=](Stage& stage, const QRectF& rect) { stage.addLabel(rect, label, true); });
}
