#include "Tessary/widgets/controls/Button.h"

#include "Tessary/widgets/content/Shapes.h"
#include "Tessary/widgets/content/Text.h"
#include "Tessary/widgets/controls/Pressable.h"

namespace {

struct Metrics {
    double textSize;
    double height;
    double inset;
    double radius;
};

Metrics metricsOf(ControlSize size) {
    switch (size) {
    case ControlSize::small: return {11, 21, 9, 5};
    case ControlSize::regular: break;
    case ControlSize::large: return {13, 32, 18, 8};
    }
    return {13, 26, 12, 6};
}

View pressableOf(const PlainButton::Content& content, Action action, const PlainButtonOptions& options) {
    const View resting = content({});
    const auto reusing = [=](ButtonState state) { return state == ButtonState{} ? resting : content(state); };
    return Wrapped(resting, [=, action = std::move(action)](Stage& stage, const QRectF& rect) {
        stage.widget<Pressable>(rect).configure(reusing, action, options);
    });
}

View standardButton(const QString& title, Action action, const ButtonOptions& options) {
    const Metrics metrics = metricsOf(options.size);
    const Color color = options.isDefault ? Color::onAccent : options.destructive ? Color::destructive : Color::primary;
    const Text label(
        title, {.size = metrics.textSize, .weight = options.isDefault ? QFont::Medium : QFont::Normal, .color = color});
    return PlainButton([=](ButtonState state) { return Button::bezel(label, state, options); }, std::move(action),
                       {.name = options.name,
                        .description = options.description,
                        .isDefault = options.isDefault,
                        .cornerRadius = metrics.radius});
}

} // namespace

PlainButton::PlainButton(const Content& content, Action action, const PlainButtonOptions& options)
    : View(pressableOf(content, std::move(action), options)) {}

PlainButton::PlainButton(const View& content, Action action, const PlainButtonOptions& options)
    : PlainButton([content](ButtonState) { return content; }, std::move(action), options) {}

Button::Button(const QString& title, Action action, const ButtonOptions& options)
    : View(standardButton(title, std::move(action), options)) {}

View Button::bezel(const View& label, ButtonState state, const ButtonOptions& options) {
    const Metrics metrics = metricsOf(options.size);
    const double shade = state.pressed ? 0.12 : state.hovered ? 0.05 : 0;
    const View padded = label.fixed().padding(metrics.inset, 0).height(metrics.height);
    return (options.fillsWidth ? padded.fillWidth(Qt::AlignCenter) : padded)
        .background(Border(Color(Color::primary).opacity(options.isDefault ? 0 : 0.16), metrics.radius))
        .background(Fill(Color(Color::primary).opacity(shade), metrics.radius))
        .background(Fill(options.isDefault ? Color::accent : Color::control, metrics.radius));
}

LinkButton::LinkButton(const QString& title, Action action, double size, bool monospaced, const QString& name)
    : View(PlainButton(
               [=](ButtonState state) {
                   const Color color = Color(Color::link).opacity(state.pressed ? 0.6 : 1);
                   return Text(title, {.size = size, .color = color, .monospaced = monospaced})
                       .overlay(state.hovered ? Hairline(color) : View(), Qt::AlignBottom)
                       .padding(3, 2);
               },
               // A link named by what it does still lets its title be heard.
               std::move(action),
               {.name = name,
                .description = name.isEmpty() ? QString() : title,
                .cornerRadius = 4,
                .cursor = Qt::PointingHandCursor})
               .padding(-3, -2)) // The focus ring needs room that the layout should not see.
{}
