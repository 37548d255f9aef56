#include "Tessary/settings/Pieces.h"

#include "Tessary/widgets/Kit.h"
#include "Tessary/widgets/style/Theme.h"
#include "core/records/base/Text.h"
#include "core/records/text/L.h"

#include <QSettings>

View OnMark() {
    // The bright green is too pale for small text on a light window.
    return Row{{.spacing = 5},
               Symbol(u"checkmark.circle.fill"_s, {.size = 12, .color = Theme::accent}),
               Text(L("On"), {.size = 12, .weight = QFont::DemiBold, .color = Color::link})};
}

View Notice(const QString& text) {
    if (text.isEmpty())
        return {};
    return Row{{.spacing = 7, .align = Qt::AlignTop},
               Symbol(u"info.circle"_s, {.size = 12, .color = Color::link}),
               Text(text, {.size = 12, .lines = TextStyle::anyLines}).fillWidth()}
        .padding(9, 7)
        .background(Fill(Color(Theme::accent).opacity(0.12), 7));
}

View Placeholder(const QString& text) { return Text(text, {.color = Color::secondary, .lines = TextStyle::anyLines}); }

SetFlag storing(QSettings& settings, const QString& key) {
    return [&settings, key](bool on) { settings.setValue(key, on); };
}
