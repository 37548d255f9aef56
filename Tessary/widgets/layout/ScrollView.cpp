#include "Tessary/widgets/layout/ScrollView.h"

#include "Tessary/widgets/layout/ScrollArea.h"

namespace {

View lazyColumnOf(std::vector<LazyRow> rows, double spacing) {
    double height = rows.empty() ? 0 : -spacing;
    for (const LazyRow& row : rows)
        height += row.height + spacing;

    return Leaf({.max = unlimited}, height, [rows = std::move(rows), spacing](Stage& stage, const QRectF& rect) {
        const QRectF visible = stage.claimVisibleArea();
        double y = rect.y();
        for (const LazyRow& row : rows) {
            const QRectF frame(rect.x(), y, rect.width(), row.height);
            if (frame.intersects(visible))
                row.make().id(row.id).place(stage, frame);
            stage.addAnchor(frame, row.id);
            y += row.height + spacing;
        }
    });
}

} // namespace

ScrollView::ScrollView(const ScrollOptions& options, const View& content)
    : View(Leaf(
          {.ideal = content.extent().ideal, .max = unlimited, .fillsHeight = true}, 0,
          [=](Stage& stage, const QRectF& rect) { stage.widget<ScrollArea>(rect).setContent(content, options); })) {}

LazyColumn::LazyColumn(std::vector<LazyRow> rows, double spacing) : View(lazyColumnOf(std::move(rows), spacing)) {}
