#pragma once

#include "core/looks/Skin.h"

// The interface colours of one look.
struct Ink {
    Skin skin;

    Ink() = default;
    explicit Ink(Skin look) : skin(look) {}
    // For windows that follow the desktop's appearance rather than the chosen look.
    static Ink forAppearance(bool dark) { return Ink(dark ? Skin::moon : Skin::mountain); }

    bool dark() const { return skin.darkGround(); }

    QColor face() const; // Cards.
    QColor page() const { return skin.ground().color(); }
    QColor ink() const { return skin.ink().color(); }
    QColor sub() const { return skin.sub().color(); }
    QColor title() const { return skin.title().color(); }
    QColor titleSub() const { return skin.titleSub().color(); }
    QColor hair() const { return skin.ink().color(0.12); }  // Hairlines.
    QColor track() const { return skin.ink().color(0.08); } // The rail under a bar.
    QColor sleep() const;
    QColor screens() const;
    QColor run() const; // Unbroken stretches, and whatever else is emphasised.
    QColor life() const { return skin.ink().color(0.14); }
    QColor lifeSolid() const { return sub(); }
    QColor moving() const { return skin.bar().color(); }
    QColor raised() const;
    QColor onRun() const; // Text on `run()`.
    QColor tag(SiteTag type) const { return skin.tone(type).color(); }

    bool operator==(const Ink& other) const { return skin == other.skin; }
};
