#include "Tessary/widgets/content/Text.h"

#include "Tessary/widgets/view/Stage.h"
#include "core/looks/surface/Font.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double lineSpacing = 1.2;
// Wrapped paragraphs read better with a little more air than labels have.
constexpr double paragraphLeading = 0.1;
constexpr double ascent = 0.95;
constexpr double widestLine = 1 << 20;
// More characters than the widest window has room for.
constexpr qsizetype keptAtEachEnd = 1000;

// Shaping is the costly part of drawing text, and a refresh mostly makes the texts that are on screen already. So a
// layout is shared for as long as something holds it, and no longer.
std::shared_ptr<QTextLayout> shaped(const QString& text, const QFont& font) {
    static QHash<std::pair<QString, QFont>, std::weak_ptr<QTextLayout>> inUse;
    const std::pair key(text, font);
    if (std::shared_ptr<QTextLayout> layout = inUse.value(key).lock())
        return layout;

    const std::shared_ptr<QTextLayout> layout(new QTextLayout(text, font), [key](const QTextLayout* unused) {
        inUse.remove(key);
        delete unused;
    });
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    layout->createLine().setLineWidth(widestLine);
    layout->endLayout();
    inUse.insert(key, layout);
    return layout;
}

// One line of shaped glyphs.
struct Line {
    std::shared_ptr<QTextLayout> layout;

    Line(const QString& text, const QFont& font) : layout(shaped(text, font)) {}

    double width() const { return std::ceil(layout->lineAt(0).horizontalAdvance()); }

    void draw(QPainter& painter, double x, double baseline) const {
        layout->draw(&painter, {x, baseline - layout->lineAt(0).ascent()});
    }
};

// Shaping takes time by the character, and an imported title or address can have any number of them.
QString onOneLine(QString text) {
    if (text.size() > 2 * keptAtEachEnd)
        text = text.first(keptAtEachEnd) + u'…' + text.last(keptAtEachEnd);
    for (QChar& character : text) {
        if (character.unicode() < u' ' || character == QChar::LineSeparator || character == QChar::ParagraphSeparator)
            character = u' ';
    }
    return text;
}

class TextNode : public Node {
public:
    TextNode(QString text, const TextStyle& style, Line whole)
        : Node({.ideal = whole.width(), .max = whole.width()}), m_text(std::move(text)), m_style(style),
          m_whole(std::move(whole)) {}

    double height(double width) const override {
        const auto further = m_style.lines == 1 ? 0.0 : static_cast<double>(linesAt(width).size() - 1);
        return std::round(m_style.size * lineSpacing) + further * advance();
    }

    double baseline(double) const override { return std::round(m_style.size * ascent); }

    void place(Stage& stage, const QRectF& rect) const override {
        const std::vector<Line>& lines = linesAt(rect.width());
        stage.addLabel(rect, m_style.spoken.isEmpty() ? m_text : m_style.spoken, false, m_style.heading, m_cut);
        stage.addPainting(rect, [lines, rect, align = m_style.align, advance = advance(), top = rect.y() + baseline(0),
                                 color = m_style.color.in(stage.environment().scheme)](QPainter& painter) {
            const double share = align.testFlag(Qt::AlignHCenter) ? 0.5 : align.testFlag(Qt::AlignRight) ? 1 : 0;
            painter.setPen(color);
            double y = top;
            for (const Line& line : lines) {
                line.draw(painter, rect.x() + share * (rect.width() - line.width()), y);
                y += advance;
            }
        });
    }

private:
    double advance() const { return std::round(m_style.size * (lineSpacing + paragraphLeading)); }

    const std::vector<Line>& linesAt(double width) const {
        if (m_width != width) {
            m_width = width;
            m_cut = false;
            if (width >= extent().max && (m_style.lines == 1 || !m_text.contains(u'\n')))
                m_lines = {m_whole};
            else if (m_style.lines == 1)
                m_lines = {squeezed(m_text, width)};
            else
                m_lines = wrapped(width);
        }
        return m_lines;
    }

    Line squeezed(const QString& text, double width) const {
        TextStyle style = m_style;
        if (style.minScale < 1)
            style.size =
                std::max(std::floor(style.size * width / extent().max), std::ceil(style.size * style.minScale));
        const QFont font = style.font();
        const QString whole = onOneLine(text);
        const QString shown = QFontMetricsF(font).elidedText(whole, style.elide, width);
        m_cut = m_cut || shown != whole;
        return {shown, font};
    }

    std::vector<Line> wrapped(double width) const {
        const QFont font = m_style.font();
        QTextLayout paragraph(QString(m_text).replace(u'\n', QChar::LineSeparator), font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        paragraph.setTextOption(option);

        std::vector<Line> lines;
        paragraph.beginLayout();
        for (QTextLine line = paragraph.createLine(); line.isValid(); line = paragraph.createLine()) {
            if (std::ssize(lines) + 1 == m_style.lines) {
                lines.push_back(squeezed(m_text.mid(line.textStart()), width));
                break;
            }
            line.setLineWidth(width);
            lines.emplace_back(m_text.mid(line.textStart(), line.textLength()).trimmed(), font);
        }
        paragraph.endLayout();
        return lines;
    }

    QString m_text;
    TextStyle m_style;
    Line m_whole;
    mutable std::optional<double> m_width;
    mutable std::vector<Line> m_lines;
    mutable bool m_cut = false; // whether `m_lines` leave some of the text out
};

} // namespace

QFont TextStyle::font() const {
    QFont font = systemFont(size, weight);
    if (monospaced) {
        font.setFamily(u"monospace"_s);
        font.setStyleHint(QFont::Monospace, font.styleStrategy());
    }
    return font;
}

Text::Text(const QString& text, const TextStyle& style)
    : View(std::make_shared<TextNode>(text, style, Line(onOneLine(text), style.font()))) {}
