#include "Tessary/widgets/panels/Form.h"

#include "Tessary/widgets/content/Shapes.h"
#include "Tessary/widgets/content/Text.h"
#include "Tessary/widgets/layout/ScrollView.h"

namespace {

constexpr double rowInset = 12;

View optionalText(const QString& text, const TextStyle& style) { return text.isEmpty() ? View() : Text(text, style); }

} // namespace

Card::Card(const View& content, const Color& face, double radius)
    : View(content.background(Border(Color::separator, radius)).background(Fill(face, radius))) {}

Form::Form(const Views& sections) : View(ScrollView({}, Column{{.spacing = 20}, sections}.padding(20))) {}

View FormSection::make(const Options& options, const Views& rows) {
    Views lines;
    for (const View& row : rows) {
        if (!lines.empty())
            lines.push_back(Hairline());
        lines.push_back(row.frame({.maxWidth = unlimited, .minHeight = 24, .align = Qt::AlignLeft}).padding(0, 8));
    }
    return Column{{.spacing = 7},
                  optionalText(options.header, {.weight = QFont::DemiBold}).padding(rowInset, 0),
                  Card(Column{{}, lines}.padding(rowInset, 0)),
                  optionalText(options.footer, TextStyle::caption()).padding(rowInset, 0)};
}

FormRow::FormRow(const QString& label, const View& control, const QString& note)
    : View(Row{{.spacing = 16},
               Column{{.spacing = 3}, Text(label, {.lines = 3}), optionalText(note, TextStyle::caption())}.fillWidth(),
               control.fixed()}) {}

FormToggle::FormToggle(const QString& label, bool on, SetFlag set, const QString& note)
    : View(FormRow(label, Toggle(label, on, std::move(set), note), note)) {}
