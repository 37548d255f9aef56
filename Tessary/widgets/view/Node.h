#pragma once

#include <QRectF>

#include <algorithm>
#include <limits>

class Stage;

inline constexpr double unlimited = std::numeric_limits<double>::infinity();

// The widths a view can take, and whether it takes up spare height.
struct Extent {
    double min = 0;
    double ideal = 0;
    double max = 0;
    bool fillsHeight = false;

    static Extent exactly(double width) { return {.min = width, .ideal = width, .max = width}; }
    static Extent filling() { return {.max = unlimited, .fillsHeight = true}; }

    double widthFor(double offered) const { return std::max(min, std::min(offered, max)); }
};

// What a `View` is made of. Layout goes width first: a parent picks a width within the extent, asks for the height
// at that width, and places the node. Only new kinds of view need this header.
class Node {
public:
    explicit Node(const Extent& extent) : m_extent(extent) {}
    virtual ~Node() = default;
    Q_DISABLE_COPY_MOVE(Node)

    const Extent& extent() const { return m_extent; }

    virtual double height(double width) const = 0;
    // Distance from the top to the first line of text's baseline.
    virtual double baseline(double width) const { return height(width); }
    virtual bool isSpacer() const { return false; }
    virtual void place(Stage& stage, const QRectF& rect) const = 0;

private:
    Extent m_extent;
};
