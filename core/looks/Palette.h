#pragma once

#include "core/looks/Skin.h"

#include <vector>

// The texts and colours of one look. `Skin` says what each of them is for.
struct Palette {
    struct SkyStop {
        RGB color;
        double location = 0;
    };

    const char* name;
    const char* tagline;
    const char* key;
    RGB light, sub, ink, ground, bar, onSky, title, titleSub, usual, deep, tag, tagSub;
    std::array<RGB, 3> parts;
    std::vector<SkyStop> sky;

    static const Palette& of(Skin skin);
};
