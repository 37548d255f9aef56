#pragma once

#include "Tessary/widgets/view/ViewHost.h"
#include "core/looks/Skin.h"

class SkinStore;

// The six looks as cards, three to a row. A click chooses the look and then calls `picked`.
class SkinPicker : public ViewHost {
    Q_OBJECT

public:
    // `width` is that of one card.
    SkinPicker(SkinStore& skins, int width, Action picked = {}, QWidget* parent = nullptr);

private:
    View body() override;
    View card(Skin skin) const;

    SkinStore& m_skins;
    double m_cardWidth;
    Action m_picked;
};
