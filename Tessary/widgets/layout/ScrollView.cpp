#include "Tessary/widgets/layout/ScrollView.h"

#include "Tessary/widgets/layout/ScrollArea.h"

namespace {

struct LazyRows {
    std::vector<LazyRow> rows;
    double spacing;
    QString name;

    double height() const {
        double sum = rows.empty() ? 0 : -spacing;
        for (const LazyRow& row : rows)
            sum += row.height + spacing;
        return sum;
    }

    void forEach(const QRectF& column, const auto& visit) const {
        double y = column.y();
        for (const LazyRow& row : rows) {
            visit(row, QRectF(column.x(), y, column.width(), row.height));
            y += row.height + spacing;
        }
    }

    std::optional<QRectF> frameOf(const QString& id, const QRectF& column) const {
        std::optional<QRectF> found;
        forEach(column, [&](const LazyRow& row, const QRectF& frame) {
            if (row.id == id)
                found = frame;
        });
        return found;
    }
};

View lazyColumnOf(const std::shared_ptr<const LazyRows>& rows) {
    return Leaf({.max = unlimited}, rows->height(), [rows](Stage& stage, const QRectF& rect) {
        const QRectF visible = stage.claimVisibleArea();
        // A screen reader learns of every row, as a list view tells of each of its items.
        const std::size_t list = stage.beginList(rect, rows->name, [rows](std::size_t index) {
            return index < rows->rows.size() ? rows->rows[index].make() : View();
        });
        rows->forEach(rect, [&](const LazyRow& row, const QRectF& frame) {
            const std::size_t first = stage.elements().size();
            if (frame.intersects(visible))
                row.make().id(row.id).place(stage, frame);
            stage.addListRow(list, frame, first);
        });
        stage.addAnchorFinder([rows, rect](const QString& id) { return rows->frameOf(id, rect); });
    });
}

} // namespace

ScrollView::ScrollView(const ScrollOptions& options, const View& content)
    : View(Leaf(
          {.ideal = content.extent().ideal, .max = unlimited, .fillsHeight = true}, 0,
          [=](Stage& stage, const QRectF& rect) { stage.widget<ScrollArea>(rect).setContent(content, options); })) {}

LazyColumn::LazyColumn(std::vector<LazyRow> rows, double spacing, const QString& name)
    : View(lazyColumnOf(std::make_shared<LazyRows>(LazyRows{std::move(rows), spacing, name}))) {}
