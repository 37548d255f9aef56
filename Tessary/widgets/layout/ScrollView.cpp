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

// What stands at each place of a list: a row, or nothing where a section's list does.
using Places = std::vector<std::optional<std::size_t>>;

View lazyColumnOf(const std::shared_ptr<const LazyRows>& rows) {
    return Leaf({.max = unlimited}, rows->height(), [rows](Stage& stage, const QRectF& rect) {
        const QRectF visible = stage.claimVisibleArea();
        std::vector<QRectF> frames;
        rows->forEach(rect, [&](const LazyRow&, const QRectF& frame) { frames.push_back(frame); });
        const auto maker = [rows](Places places) {
            return [rows, places = std::move(places)](std::size_t index) {
                return index < places.size() && places[index] ? rows->rows[*places[index]].make() : View();
            };
        };
        // A screen reader learns of every row, as a list view tells of each of its items.
        const auto add = [&](std::size_t list, std::size_t index) {
            const LazyRow& row = rows->rows[index];
            const std::size_t first = stage.elements().size();
            // The row with the focus stays built out of sight, or the focus would fall to another part of the window.
            if (frames[index].intersects(visible) || stage.holdsFocusIn(row.id))
                row.make().id(row.id).place(stage, frames[index]);
            stage.addListRow(list, frames[index], first);
        };
        const std::size_t count = rows->rows.size();
        if (std::ranges::all_of(rows->rows, [](const LazyRow& row) { return row.heads.isEmpty(); })) {
            Places places(count);
            for (std::size_t index = 0; index < count; ++index)
                places[index] = index;
            const std::size_t list = stage.beginList(rect, rows->name, maker(std::move(places)));
            for (std::size_t index = 0; index < count; ++index)
                add(list, index);
        } else {
            // The items of each section, which follow its heading up to what is beside them or the next heading.
            const auto itemsAfter = [&](std::size_t heading) {
                std::size_t end = heading + 1;
                while (end < count && rows->rows[end].heads.isEmpty() && !rows->rows[end].beside)
                    ++end;
                return end;
            };
            Places outside;
            for (std::size_t index = 0; index < count; ++index) {
                outside.emplace_back(index);
                if (!rows->rows[index].heads.isEmpty()) {
                    const std::size_t end = itemsAfter(index);
                    if (end > index + 1)
                        outside.emplace_back();
                    index = end - 1;
                }
            }
            const std::size_t grouping = stage.beginGrouping(rect, rows->name, maker(std::move(outside)));
            for (std::size_t index = 0; index < count; ++index) {
                add(grouping, index);
                if (rows->rows[index].heads.isEmpty())
                    continue;
                const std::size_t end = itemsAfter(index);
                if (end == index + 1)
                    continue;
                Places items;
                for (std::size_t item = index + 1; item < end; ++item)
                    items.emplace_back(item);
                const std::size_t list = stage.beginListWithin(grouping, frames[index + 1].united(frames[end - 1]),
                                                               rows->rows[index].heads, maker(std::move(items)));
                for (std::size_t item = index + 1; item < end; ++item)
                    add(list, item);
                index = end - 1;
            }
        }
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
