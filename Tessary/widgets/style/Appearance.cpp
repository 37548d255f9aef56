#include "Tessary/widgets/style/Appearance.h"

#include "Tessary/widgets/content/Text.h"
#include "Tessary/widgets/style/PopupStyle.h"
#include "Tessary/widgets/style/Scheme.h"
#include "core/records/base/Text.h"

#include <QApplication>
#include <QRegularExpression>
#include <QToolTip>

using namespace Qt::StringLiterals;

void Appearance::install(std::function<bool()> hasCompositor) {
    const bool desktopIsDark = Scheme::of(QApplication::palette()).dark;
    QApplication::setStyle(new PopupStyle(std::move(hasCompositor)));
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
    constexpr qsizetype longest = 400;
    QString shown = text.size() > longest ? firstCharacters(text, longest) + u'…' : text;
    // A line breaks only between words, and an address can be one endless word.
    static const QRegularExpression endless(u"(\\S{%1})(?=\\S)"_s.arg(longestUnwrapped));
    shown.replace(endless, u"\\1\u200B"_s);
    const QString whiteSpace = text.size() > longestUnwrapped ? u"pre-wrap"_s : u"pre"_s;
    return u"<p style='white-space:%1'>%2</p>"_s.arg(whiteSpace, shown.toHtmlEscaped());
}
