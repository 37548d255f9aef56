#pragma once

#include "Tessary/widgets/view/View.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <typeinfo>

// A view laid out on one widget: what is to be painted there, and the child widgets that stand for its controls.
// The children are kept from one `show` to the next.
class Stage {
public:
    // What modifiers hand down to the views inside them.
    struct Environment {
        Scheme scheme;
        double opacity = 1;
        bool enabled = true;
        QString scope;
        // Off inside a view that a screen reader hears as words of its own rather than as the texts it shows.
        bool labelled = true;
    };

    // What a screen reader finds, in reading order: a text, a described drawing or a widget. The elements of a list's
    // rows are found in the list instead.
    struct Element {
        QRectF rect;
        QString label;
        bool isGraphic = false;
        bool isHeading = false;
        bool isCut = false; // a text that its room shows only in part
        QPointer<QWidget> widget;
        std::optional<std::size_t> list; // the list that this element stands for, or whose row it is part of
        bool isList = false;
    };

    // Rows that a screen reader hears as the items of one list, also those that have not been built.
    struct List {
        QRectF rect;
        QString name;
        std::vector<QRectF> rows;
        std::vector<QPointer<QWidget>> widgets; // the control that stands for each row that has been built
        std::vector<bool> built;
        std::vector<std::optional<std::size_t>> inner; // the list that stands at each place of a grouping
        std::function<View(std::size_t)> makeRow;
        std::optional<std::size_t> within; // the grouping that holds this list
        bool isGrouping = false;           // whose places are lists and what is heard beside them, not items
    };

    using Painting = std::function<void(QPainter&)>;
    using AnchorFinder = std::function<std::optional<QRectF>(const QString& id)>;

    explicit Stage(QWidget& owner);

    // Lays `view` out over the whole owner. A focused control that goes grey hands the focus to the nearest control
    // that stays, rather than to whatever comes next in the window; one that goes away, to the control after it.
    void show(const View& view);
    // While true, the controls being placed keep the focus where it is.
    static bool isLayingOut();
    // Whether the focused control stands in the view with this id, as the last layout placed it.
    bool holdsFocusIn(const QString& id) const;
    // `root` and the widgets inside it that can take the focus, or all of them, in the order in which they are shown.
    static QWidgetList readingOrder(QWidget& root, bool everyWidget = false);
    void paint(QPainter& painter, const QRect& exposed) const;
    // Answers tooltip and context menu events that fall on a view that has one.
    bool handle(QEvent& event) const;

    const std::vector<Element>& elements() const { return m_elements; }
    const std::vector<List>& lists() const { return m_lists; }
    // Counts the layouts, so that what is worked out from one can be kept until the next.
    std::size_t generation() const { return m_generation; }
    std::optional<QRectF> anchor(const QString& id) const;

    // Tells lazy views which part of the owner can be seen; without it, all of it can.
    void setViewport(const QRectF& viewport) { m_viewport = viewport; }
    // Whether the last `show` left out something that the viewport now reaches.
    bool missesViewport() const;

    // For views that are being placed.
    QWidget& owner() const { return m_owner; }
    Environment& environment() { return m_environment; }
    void addPainting(const QRectF& rect, Painting painting);
    void addLabel(const QRectF& rect, const QString& label, bool isGraphic = false, bool isHeading = false,
                  bool isCut = false);
    void addToolTip(const QRectF& rect, const QString& text);
    void addMenu(const QRectF& rect, MenuBuilder build);
    void addAnchor(const QRectF& rect, const QString& id);
    // For a view with too many anchors to add them all at every layout.
    void addAnchorFinder(AnchorFinder find);
    // The part that a lazy view has to fill: the viewport and a margin around it.
    QRectF claimVisibleArea();
    // For lazy views: a list of rows, of which those built from here on until `endList` are its items.
    std::size_t beginList(const QRectF& rect, const QString& name, std::function<View(std::size_t)> makeRow);
    // A grouping whose places are taken by its rows, from `addListRow`, and by lists, from `beginListWithin`.
    std::size_t beginGrouping(const QRectF& rect, const QString& name, std::function<View(std::size_t)> makeRow);
    // A list that takes the next place of a grouping.
    std::size_t beginListWithin(std::size_t grouping, const QRectF& rect, const QString& name,
                                std::function<View(std::size_t)> makeRow);
    // Each row in turn, after its view has been placed, or not when it is out of reach.
    void addListRow(std::size_t list, const QRectF& rect, std::size_t firstElement);
    // Shows a widget that somebody else keeps.
    void embed(QWidget& widget, const QRectF& rect);

    // The widget that stood for this control last time, or a new one.
    template <class Widget>
    Widget& widget(const QRectF& rect) {
        QPointer<QWidget>& slot = slotFor(typeid(Widget));
        if (!slot)
            slot = new Widget(&m_owner);
        position(*slot, rect);
        return static_cast<Widget&>(*slot);
    }

private:
    struct Layer {
        QRectF rect;
        double opacity;
        Painting painting;
    };

    void place(const View& view);
    QPointer<QWidget>& slotFor(const std::type_info& type);
    void position(QWidget& widget, const QRectF& rect);
    void retireAllBut(const QWidgetList& placed, const QWidgetList& previous);

    QWidget& m_owner;
    Environment m_environment;
    std::vector<Layer> m_layers;
    std::vector<Element> m_elements;
    std::vector<List> m_lists;
    std::size_t m_generation = 0;
    std::vector<std::pair<QRectF, QString>> m_toolTips;
    std::vector<std::pair<QRectF, MenuBuilder>> m_menus;
    QHash<QString, QRectF> m_anchors;
    std::vector<AnchorFinder> m_anchorFinders;
    QHash<QString, QPointer<QWidget>> m_widgets;
    QHash<QString, int> m_counts;
    std::optional<QRectF> m_viewport;
    std::optional<QRectF> m_filled;
};
