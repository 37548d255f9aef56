#include "Tessary/widgets/layout/Stacks.h"

#include <cmath>
#include <numeric>

namespace {

using Lengths = std::vector<double>;

double sum(const Lengths& lengths) { return std::accumulate(lengths.begin(), lengths.end(), 0.0); }

double gaps(const Views& children, double spacing) {
    return children.empty() ? 0 : spacing * static_cast<double>(children.size() - 1);
}

// Adds `spare` in whole points, evenly, to the lengths of the children that `takes` it.
void share(Lengths& lengths, double spare, const Views& children, bool (*takes)(const View&)) {
    auto takers = static_cast<double>(std::ranges::count_if(children, takes));
    for (std::size_t i = 0; i < children.size() && spare > 0; ++i) {
        if (!takes(children[i]))
            continue;
        const double part = takers > 1 ? std::floor(spare / takers) : spare;
        lengths[i] += part;
        spare -= part;
        --takers;
    }
}

bool isSpacer(const View& view) { return view.isSpacer(); }

bool fillsHeight(const View& view) { return view.extent().fillsHeight; }

class SpacerNode : public Node {
public:
    explicit SpacerNode(double minLength) : Node(Extent::exactly(minLength)) {}

    double height(double) const override { return 0; }
    bool isSpacer() const override { return true; }
    void place(Stage&, const QRectF&) const override {}
};

class RowNode : public Node {
public:
    RowNode(const StackOptions& options, Views children)
        : Node(extentOf(children, options.spacing)), m_options(options), m_children(std::move(children)) {}

    double height(double width) const override { return arrangement(width).height; }
    double baseline(double width) const override { return arrangement(width).baseline; }

    void place(Stage& stage, const QRectF& rect) const override {
        const Arrangement row = arrangement(rect.width());
        double x = rect.x();
        for (std::size_t i = 0; i < m_children.size(); ++i) {
            const double width = row.widths[i];
            if (onBaseline())
                m_children[i].place(stage, {x, rect.y() + row.baseline - m_children[i].baselineAt(width), width, 0});
            else
                m_children[i].place(stage, {x, rect.y(), width, rect.height()}, m_options.align | Qt::AlignLeft);
            x += width + m_options.spacing;
        }
    }

private:
    struct Arrangement {
        double width = -1;
        Lengths widths;
        double height = 0;
        double baseline = 0;
    };

    static Extent extentOf(const Views& children, double spacing) {
        Extent row = Extent::exactly(gaps(children, spacing));
        for (const View& child : children) {
            const Extent extent = child.extent();
            row.min += extent.min;
            row.ideal += extent.ideal;
            row.max += child.isSpacer() ? unlimited : extent.max;
            row.fillsHeight |= extent.fillsHeight;
        }
        return row;
    }

    bool onBaseline() const { return m_options.align.testFlag(Qt::AlignBaseline); }

    // Every child is offered the same width: the largest at which they all still fit.
    Lengths widthsWithin(double available) const {
        const auto totalAt = [this](double offer) {
            return std::accumulate(m_children.begin(), m_children.end(), 0.0, [&](double total, const View& child) {
                return total + child.extent().widthFor(offer);
            });
        };
        double fits = 0;
        for (double step = std::exp2(std::ceil(std::log2(std::max(available, 1.0)))); step >= 1; step /= 2) {
            if (totalAt(fits + step) <= available)
                fits += step;
        }

        Lengths widths;
        double spare = available - totalAt(fits);
        for (const View& child : m_children) {
            const double width = child.extent().widthFor(fits);
            const double more = std::min(child.extent().widthFor(fits + 1) - width, std::max(spare, 0.0));
            widths.push_back(width + more);
            spare -= more;
        }
        share(widths, spare, m_children, ::isSpacer);
        return widths;
    }

    const Arrangement& arrangement(double width) const {
        if (m_last.width == width)
            return m_last;
        m_last = {.width = width, .widths = widthsWithin(width - gaps(m_children, m_options.spacing))};
        double below = 0;
        for (std::size_t i = 0; i < m_children.size(); ++i) {
            const double height = m_children[i].heightAt(m_last.widths[i]);
            const double baseline = m_children[i].baselineAt(m_last.widths[i]);
            m_last.height = std::max(m_last.height, height);
            m_last.baseline = std::max(m_last.baseline, baseline);
            below = std::max(below, height - baseline);
        }
        if (onBaseline())
            m_last.height = m_last.baseline + below;
        else if (!m_children.empty())
            m_last.baseline = firstChildsBaseline(m_last);
        return m_last;
    }

    double firstChildsBaseline(const Arrangement& row) const {
        const View& first = m_children.front();
        const double own = first.baselineAt(row.widths.front());
        const double spare = row.height - first.heightAt(row.widths.front());
        if (m_options.align.testFlag(Qt::AlignTop))
            return own;
        return own + (m_options.align.testFlag(Qt::AlignBottom) ? spare : std::floor(spare / 2));
    }

    StackOptions m_options;
    Views m_children;
    mutable Arrangement m_last;
};

class ColumnNode : public Node {
public:
    ColumnNode(const StackOptions& options, Views children)
        : Node(extentOf(children)), m_options(options), m_children(std::move(children)) {
        if (!m_options.align)
            m_options.align = Qt::AlignLeft;
    }

    double height(double width) const override { return sum(heightsAt(width)) + gaps(m_children, m_options.spacing); }

    double baseline(double width) const override {
        return m_children.empty() ? 0 : m_children.front().baselineAt(m_children.front().extent().widthFor(width));
    }

    void place(Stage& stage, const QRectF& rect) const override {
        Lengths heights = heightsAt(rect.width());
        const double spare = rect.height() - sum(heights) - gaps(m_children, m_options.spacing);
        share(heights, spare, m_children, std::ranges::any_of(m_children, fillsHeight) ? fillsHeight : ::isSpacer);

        double y = rect.y();
        for (std::size_t i = 0; i < m_children.size(); ++i) {
            m_children[i].place(stage, {rect.x(), y, rect.width(), heights[i]}, m_options.align | Qt::AlignTop);
            y += heights[i] + m_options.spacing;
        }
    }

private:
    static Extent extentOf(const Views& children) {
        Extent column;
        for (const View& child : children) {
            const Extent extent = child.isSpacer() ? Extent{.fillsHeight = true} : child.extent();
            column.min = std::max(column.min, extent.min);
            column.ideal = std::max(column.ideal, extent.ideal);
            column.max = std::max(column.max, extent.max);
            column.fillsHeight |= extent.fillsHeight;
        }
        return column;
    }

    Lengths heightsAt(double width) const {
        Lengths heights;
        heights.reserve(m_children.size());
        for (const View& child : m_children)
            heights.push_back(child.isSpacer() ? child.extent().min : child.heightAt(child.extent().widthFor(width)));
        return heights;
    }

    StackOptions m_options;
    Views m_children;
};

} // namespace

void appendUnlessEmpty(Views& all, const View& view) {
    if (view)
        all.push_back(view);
}

void appendUnlessEmpty(Views& all, const Views& views) {
    for (const View& view : views)
        appendUnlessEmpty(all, view);
}

View Row::make(const StackOptions& options, Views children) {
    return View(std::make_shared<RowNode>(options, std::move(children)));
}

View Column::make(const StackOptions& options, Views children) {
    return View(std::make_shared<ColumnNode>(options, std::move(children)));
}

Spacer::Spacer(double minLength) : View(std::make_shared<SpacerNode>(minLength)) {}
