#include "core/looks/surface/Font.h"

#include "core/records/text/Language.h"

#include <QHash>

#include <algorithm>

namespace {

// The same character has different shapes in these languages, and Qt would pick among them by the system's locale.
QString hanFamily() {
    static const QHash<QString, QString> families{{"zh-Hans", "Noto Sans CJK SC"},
                                                  {"zh-Hant", "Noto Sans CJK TC"},
                                                  {"ja", "Noto Sans CJK JP"},
                                                  {"ko", "Noto Sans CJK KR"}};
    return families.value(Language::current());
}

} // namespace

QFont systemFont(double size, QFont::Weight weight) {
    QFont font(QStringLiteral("Roboto"));
    font.setStyleHint(QFont::SansSerif, QFont::NoSubpixelAntialias);
    font.setPixelSize(std::max(qRound(size), 1));
    // Roboto has no semibold, and its bold is too heavy to stand in for one.
    font.setWeight(weight == QFont::DemiBold ? QFont::Medium : weight);
    if (const QString family = hanFamily(); !family.isEmpty()) {
        font.setFamilies({font.family(), family});
        // These come in regular and bold only, and a heading must stand out.
        font.setWeight(weight == QFont::DemiBold ? QFont::Bold : weight);
    }
    // Unhinted text measures the same at every device scale.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
