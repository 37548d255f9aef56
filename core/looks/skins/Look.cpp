#include "core/looks/skins/Look.h"

const Look& Look::of(Skin skin) {
    static const std::array<const Look*, Skin::allCases().size()> looks{&mountainLook(), &seaLook(),  &desertLook(),
                                                                        &forestLook(),   &moonLook(), &starsLook()};
    return *looks[skin];
}
