#pragma once

#include "core/looks/RGB.h"
#include "core/records/base/RawValue.h"

#include <QBrush>
#include <QString>

#include <array>
#include <optional>

enum class SiteTag;

// A look: one of six ways of drawing the same day. It is used like an enum (`Skin::sea`, `==`, `switch`) and
// knows its own texts and colours. Every member is a pure function, safe on any thread.
class Skin {
public:
    enum Case { mountain, sea, desert, forest, moon, stars };

    constexpr Skin(Case value = mountain) : m_case(value) {}
    constexpr explicit Skin(std::size_t index) : m_case(static_cast<Case>(index)) {}
    constexpr operator Case() const { return m_case; }

    // The looks in the order in which pickers show them.
    static constexpr std::array<Skin, 6> allCases();

    static std::optional<Skin> fromRawValue(QStringView raw);
    // Reads the saved setting, which may still hold a name that an earlier version gave the look.
    static std::optional<Skin> fromStored(QStringView stored);
    QString rawValue() const;
    QString id() const { return rawValue(); }

    QString name() const;
    QString tagline() const;
    // The legend of the many-day view.
    QString key() const;

    // Decides between the light and the dark appearance of the window.
    constexpr bool darkSky() const { return m_case == desert || m_case == moon || m_case == stars; }
    constexpr bool darkGround() const { return m_case != mountain; }

    RGB light() const;    // The sun, and whatever is highlighted.
    RGB sub() const;      // Secondary text on the ground.
    RGB ink() const;      // Text on the ground.
    RGB ground() const;   // The page under the landscape.
    RGB bar() const;      // Charts on the ground.
    RGB onSky() const;    // Charts on the sky.
    RGB title() const;    // Text at the top of the sky.
    RGB titleSub() const; // Secondary text at the top of the sky.
    RGB usual() const;    // The usual day.
    RGB deep() const;     // The bottom of the page.
    RGB tag() const;      // Text just above the landscape.
    RGB tagSub() const;   // Secondary text just above the landscape.

    // The shades of a day's three layers: layer n is drawn in `parts()[2 - n]`.
    const std::array<RGB, 3>& parts() const;
    // From the top of the sky down to the horizon.
    QGradientStops sky() const;
    // The colour of a type of site or application: a variation on the shade of its layer.
    RGB tone(SiteTag type) const;

private:
    Case m_case;
};

template <>
inline constexpr auto rawValues<Skin> = std::array{"mountain", "sea", "desert", "forest", "moon", "stars"};

constexpr std::array<Skin, 6> Skin::allCases() { return ::allCases<Skin>(); }
