#include "Tessary/main-window-views/SectionHead.h"

#include "Tessary/widgets/Kit.h"

SectionTitle::SectionTitle(const QString& text, const Ink& ink)
    : View(Text(text, {.weight = QFont::DemiBold, .color = ink.ink(), .lines = TextStyle::anyLines})) {}

// The title is laid out without regard to the note, which changes with the pointer and must not move anything.
SectionHead::SectionHead(const QString& title, const QString& note, const Ink& ink)
    : View(WithWidth([heading = SectionTitle(title, ink),
                      note = Text(note, {.size = 12, .color = ink.sub()})](double width) {
          constexpr double leastForNote = 240;
          const double titleWidth = heading.extent().widthFor(std::max(width - leastForNote, width / 2));
          return Row{
              {.spacing = 16, .align = Qt::AlignBaseline}, heading.width(titleWidth), note.fillWidth(Qt::AlignRight)};
      })) {}
