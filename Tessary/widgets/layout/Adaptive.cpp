#include "Tessary/widgets/layout/Adaptive.h"

#include "Tessary/widgets/layout/Stacks.h"

namespace {

class WidthNode : public Node {
public:
    WidthNode(std::function<View(double)> make, bool fillsHeight)
        : Node({.max = unlimited, .fillsHeight = fillsHeight}), m_make(std::move(make)) {}

    double height(double width) const override {
        const View& view = contentAt(width);
        return view.heightAt(view.extent().widthFor(width));
    }

    void place(Stage& stage, const QRectF& rect) const override { contentAt(rect.width()).place(stage, rect); }

private:
    const View& contentAt(double width) const {
        if (m_width != width) {
            m_content = m_make(width);
            m_width = width;
        }
        return m_content;
    }

    std::function<View(double)> m_make;
    mutable std::optional<double> m_width;
    mutable View m_content;
};

View gridOf(const Views& cells, std::size_t columns, const Grid::Options& options) {
    const View blank = Row{{}};
    Views rows;
    for (std::size_t first = 0; first < cells.size(); first += columns) {
        Views row;
        for (std::size_t i = first; i < first + columns; ++i) {
            const View& cell = i < cells.size() && cells[i] ? cells[i] : blank;
            row.push_back(cell.frame({.minWidth = 0, .maxWidth = unlimited, .align = Qt::AlignLeft}));
        }
        rows.push_back(Row{{.spacing = options.columnSpacing, .align = Qt::AlignTop}, row});
    }
    return Column{{.spacing = options.rowSpacing}, rows};
}

View adaptiveGridOf(Views cells, const Grid::Options& options) {
    return WithWidth([cells = std::move(cells), options](double width) {
        const double fitting = (width + options.columnSpacing) / (options.minColumnWidth + options.columnSpacing);
        return gridOf(cells, static_cast<std::size_t>(std::max(fitting, 1.0)), options);
    });
}

} // namespace

WithWidth::WithWidth(std::function<View(double)> content, bool fillsHeight)
    : View(std::make_shared<WidthNode>(std::move(content), fillsHeight)) {}

FirstThatFits::FirstThatFits(const View& wide, const View& narrow)
    : View(WithWidth([=](double width) { return wide.extent().ideal <= width ? wide : narrow; })) {}

Grid::Grid(const Options& options, Views cells)
    : View(options.columns > 0 ? gridOf(cells, static_cast<std::size_t>(options.columns), options)
                               : adaptiveGridOf(std::move(cells), options)) {}
