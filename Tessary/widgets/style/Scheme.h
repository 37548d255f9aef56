#pragma once

#include <QColor>

class QPalette;
class QWidget;

// Light or dark, and the accent: all that controls need to know to fit in. It travels in the widgets' palettes.
struct Scheme {
    bool dark = false;
    QColor accent;

    static Scheme standard(bool dark);
    static Scheme of(const QPalette& palette);
    static Scheme of(const QWidget& widget);

    QPalette palette() const;

    bool operator==(const Scheme&) const = default;
};

// A fixed colour, or a role that takes its colour from the scheme it is drawn in.
class Color {
public:
    enum Role {
        primary,
        secondary,
        tertiary,
        accent,
        // The keyboard focus ring: the accent, darkened or lightened as far as it needs to stand out.
        focusRing,
        onAccent,
        link,
        destructive,
        separator,
        window,
        card,
        control,
    };

    Color(Role role = primary) : m_role(role) {}
    Color(const QColor& fixed) : m_fixed(fixed) {}
    Color(Qt::GlobalColor fixed) : m_fixed(fixed) {}

    // This colour with its opacity multiplied by `factor`.
    Color opacity(double factor) const;
    QColor in(const Scheme& scheme) const;

private:
    Role m_role = primary;
    QColor m_fixed;
    double m_opacity = 1;
};
