#pragma once

#include "Tessary/widgets/style/Scheme.h"
#include "Tessary/widgets/view/Node.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMenu;

using Action = std::function<void()>;
// Adds a menu's items when the menu is about to open. See `addMenuItem`.
using MenuBuilder = std::function<void(QMenu&)>;

struct Insets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

struct Frame {
    std::optional<double> minWidth;
    std::optional<double> idealWidth;
    std::optional<double> maxWidth; // when set, the frame grows up to it; `unlimited` takes all there is
    std::optional<double> minHeight;
    std::optional<double> height;
    bool fillsHeight = false;
    Qt::Alignment align = Qt::AlignCenter; // where the content sits; centred along an axis that is not named
};

// An immutable description of something on screen. `View()` is nothing: stacks leave it out, with its spacing, and
// modifying it gives nothing again. Each modifier wraps the view, so their order matters.
class View {
public:
    View() = default;
    explicit View(std::shared_ptr<const Node> node) : m_node(std::move(node)) {}

    explicit operator bool() const { return m_node != nullptr; }

    // Negative insets let the content reach past its place.
    View padding(const Insets& insets) const;
    View padding(double all) const;
    View padding(double horizontal, double vertical) const;

    View frame(const Frame& frame) const;
    View width(double width, Qt::Alignment align = Qt::AlignCenter) const;
    View height(double height, Qt::Alignment align = Qt::AlignCenter) const;
    View size(double width, double height) const;
    View fillWidth(Qt::Alignment align = Qt::AlignLeft) const;
    View fill(Qt::Alignment align = Qt::AlignCenter) const;
    // Always at its ideal width: never cut short, never stretched.
    View fixed() const;

    // Neither takes part in layout. Controls always lie above whatever is only painted.
    View background(const View& behind, Qt::Alignment align = Qt::AlignCenter) const;
    View overlay(const View& above, Qt::Alignment align = Qt::AlignCenter) const;

    // Fades texts and shapes, but not controls.
    View opacity(double opacity) const;
    View disabled(bool disabled = true) const;
    View scheme(const Scheme& scheme) const;

    // Controls are matched with their widgets by kind and order. An id gives those inside it an order of their own,
    // so that they keep their state when others come and go, and lose it when the id changes. It is also what
    // `ViewHost::reveal` looks for.
    View id(const QString& id) const;
    // A plain-text tooltip.
    View help(const QString& text) const;
    View contextMenu(MenuBuilder build) const;
    // Presents a drawing to screen readers.
    View described(const QString& label) const;

    // For containers.
    Extent extent() const { return m_node ? m_node->extent() : Extent{}; }
    double heightAt(double width) const { return m_node ? m_node->height(width) : 0; }
    double baselineAt(double width) const { return m_node ? m_node->baseline(width) : 0; }
    bool isSpacer() const { return m_node && m_node->isSpacer(); }
    // Takes the size it wants of `area`, and the position that `align` names.
    void place(Stage& stage, const QRectF& area, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) const;

private:
    std::shared_ptr<const Node> m_node;
};

using Views = std::vector<View>;

// One view for each element of `range`; stacks take the result among their children.
template <class Range, class Make>
Views ForEach(Range&& range, Make make) {
    Views views;
    for (auto&& element : range)
        views.push_back(make(element));
    return views;
}

// A view with the size of `content` and its own way of being placed: the base of most modifiers and controls.
struct Wrapped : View {
    using Placer = std::function<void(Stage&, const QRectF&)>;
    Wrapped(const View& content, Placer place);
};

// A view of the given extent and least height that holds no other view.
struct Leaf : View {
    Leaf(const Extent& extent, double height, Wrapped::Placer place);
};
