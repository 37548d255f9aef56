#include "Tessary/widgets/style/Scheme.h"

#include <QPalette>
#include <QWidget>

#include <cmath>

namespace {

constexpr QRgb standardAccent = 0x1E9E70;
constexpr double disabledOpacity = 0.4;

// Accents come from the looks and range from brick red to pale sand.
bool isPale(const QColor& color) { return qGray(color.rgb()) > 160; }

double luminance(const QColor& color) {
    const auto linear = [](float channel) {
        return channel <= 0.04045F ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

// A ring stands out 3:1 from the window, from the plates of controls and from the looks' skies, which are a little
// darker than the window in a light scheme and a little lighter in a dark one. These luminances leave room for that.
constexpr double lightestRingOnLight = 0.15;
constexpr double darkestRingOnDark = 0.4;

// The accent, taken towards white or black in small steps until it is light or dark enough.
QColor ringOf(const Scheme& scheme) {
    constexpr float step = 0.06F;
    constexpr int steps = 60;
    const float toward = scheme.dark ? 1 : 0;
    const auto closer = [&](float channel) { return channel + (toward - channel) * step; };
    QColor ring = scheme.accent;
    for (int turn = 0; turn < steps; ++turn) {
        if (scheme.dark ? luminance(ring) >= darkestRingOnDark : luminance(ring) <= lightestRingOnLight)
            break;
        ring = QColor::fromRgbF(closer(ring.redF()), closer(ring.greenF()), closer(ring.blueF()));
    }
    return ring;
}

QColor colorOf(Color::Role role, const Scheme& scheme) {
    const auto either = [&](QRgb light, QRgb dark) { return QColor::fromRgba(scheme.dark ? dark : light); };
    switch (role) {
    case Color::primary: return either(0xFF1C2028, 0xFFF0F2F6);
    case Color::secondary: return either(0xA61C2028, 0xA6F0F2F6);
    case Color::tertiary: return either(0x661C2028, 0x66F0F2F6);
    case Color::accent: return scheme.accent;
    case Color::focusRing: return ringOf(scheme);
    case Color::onAccent: return isPale(scheme.accent) ? QColor(0x1C2028) : QColor(Qt::white);
    case Color::link:
        return scheme.dark ? scheme.accent.lighter(isPale(scheme.accent) ? 100 : 130) : scheme.accent.darker(118);
    case Color::destructive: return either(0xFFCF3129, 0xFFFF7A70);
    case Color::separator: return either(0x1A1C2028, 0x1FF0F2F6);
    case Color::window: return either(0xFFF3F4F7, 0xFF1F232B);
    case Color::card: return either(0xFFFFFFFF, 0xFF2B303A);
    case Color::control: return either(0xFFFFFFFF, 0x24FFFFFF);
    }
    return {};
}

} // namespace

Scheme Scheme::standard(bool dark) { return {.dark = dark, .accent = QColor(standardAccent)}; }

Scheme Scheme::of(const QPalette& palette) {
    return {.dark = palette.color(QPalette::Active, QPalette::Window).lightness() < 128,
            .accent = palette.color(QPalette::Active, QPalette::Highlight)};
}

Scheme Scheme::of(const QWidget& widget) { return of(widget.palette()); }

QPalette Scheme::palette() const {
    const auto color = [this](Color role) { return role.in(*this); };
    QPalette palette(color(Color::card), color(Color::window));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, color(Color::primary));
        palette.setColor(QPalette::Disabled, role, color(Color(Color::primary).opacity(disabledOpacity)));
    }
    for (const auto role : {QPalette::Base, QPalette::Button, QPalette::ToolTipBase})
        palette.setColor(role, color(Color::card));
    for (const auto role : {QPalette::Window, QPalette::AlternateBase})
        palette.setColor(role, color(Color::window));
    palette.setColor(QPalette::PlaceholderText, color(Color::tertiary));
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, color(Color::onAccent));
    palette.setColor(QPalette::Link, color(Color::link));
    return palette;
}

Color Color::opacity(double factor) const {
    Color faded = *this;
    faded.m_opacity *= factor;
    return faded;
}

QColor Color::in(const Scheme& scheme) const {
    QColor color = m_fixed.isValid() ? m_fixed : colorOf(m_role, scheme);
    color.setAlphaF(static_cast<float>(color.alphaF() * m_opacity));
    return color;
}
