#include "Tessary/main-window-lists/common/HoverButton.h"

#include "Tessary/widgets/content/Shapes.h"

HoverButton::HoverButton(const View& content, const Ink& ink, const Insets& reach, Action action,
                         const PlainButtonOptions& options)
    : View(PlainButton(
               [padded = content.padding(reach), ink, radius = options.cornerRadius](ButtonState state) {
                   return state.hovered
                              ? padded.background(Fill(ink.skin.ink().color(state.pressed ? 0.08 : 0.05), radius))
                              : padded;
               },
               std::move(action), options)
               .padding({-reach.left, -reach.top, -reach.right, -reach.bottom})) {}
