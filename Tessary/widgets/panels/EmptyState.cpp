#include "Tessary/widgets/panels/EmptyState.h"

#include "Tessary/widgets/content/Symbol.h"
#include "Tessary/widgets/content/Text.h"
#include "Tessary/widgets/layout/Stacks.h"

EmptyState::EmptyState(const QString& title, const QString& symbol, const QString& description, const View& action)
    : View(Column{
          {.spacing = 8, .align = Qt::AlignHCenter},
          Symbol(symbol, {.size = 40, .color = Color::tertiary}).padding({.bottom = 8}),
          Text(title, {.size = 20, .weight = QFont::DemiBold, .lines = 2, .align = Qt::AlignHCenter}),
          Text(description, {.color = Color::secondary, .lines = TextStyle::anyLines, .align = Qt::AlignHCenter}),
          action.padding({.top = 10})}
               .frame({.maxWidth = 380})
               .padding(30)
               .fill()) {}
