#include "Tessary/widgets/style/Appearance.h"

#include "Tessary/widgets/content/Text.h"
#include "Tessary/widgets/style/PopupStyle.h"
#include "Tessary/widgets/style/Scheme.h"

#include <QApplication>
#include <QToolTip>

using namespace Qt::StringLiterals;

void Appearance::install() {
    const bool desktopIsDark = Scheme::of(QApplication::palette()).dark;
    QApplication::setStyle(new PopupStyle);
    QApplication::setFont(TextStyle{}.font());
    QToolTip::setFont(TextStyle{.size = 12}.font());
    setDark(desktopIsDark);
}

void Appearance::setDark(bool dark) {
    const QPalette palette = Scheme::standard(dark).palette();
    QApplication::setPalette(palette);
    QToolTip::setPalette(palette);
}

QString Appearance::plainToolTip(const QString& text) {
    if (text.isEmpty())
        return {};
    constexpr qsizetype longestUnwrapped = 70;
    const QString whiteSpace = text.size() > longestUnwrapped ? u"pre-wrap"_s : u"pre"_s;
    return u"<p style='white-space:%1'>%2</p>"_s.arg(whiteSpace, text.toHtmlEscaped());
}
