#include "core/looks/Skin.h"

#include "core/analysis/figure/DayLayer.h"
#include "core/looks/Palette.h"
#include "core/records/text/L.h"

std::optional<Skin> Skin::fromRawValue(QStringView raw) { return ::fromRawValue<Skin>(raw); }

std::optional<Skin> Skin::fromStored(QStringView stored) {
    if (stored == u"ridge")
        return mountain;
    if (stored == u"horizon")
        return sea;
    if (stored == u"instrument")
        return stars;
    return fromRawValue(stored);
}

QString Skin::rawValue() const { return ::rawValue(*this); }
QString Skin::name() const { return L(Palette::of(*this).name); }
QString Skin::tagline() const { return L(Palette::of(*this).tagline); }
QString Skin::key() const { return L(Palette::of(*this).key); }

RGB Skin::light() const { return Palette::of(*this).light; }
RGB Skin::sub() const { return Palette::of(*this).sub; }
RGB Skin::ink() const { return Palette::of(*this).ink; }
RGB Skin::ground() const { return Palette::of(*this).ground; }
RGB Skin::bar() const { return Palette::of(*this).bar; }
RGB Skin::onSky() const { return Palette::of(*this).onSky; }
RGB Skin::title() const { return Palette::of(*this).title; }
RGB Skin::titleSub() const { return Palette::of(*this).titleSub; }
RGB Skin::usual() const { return Palette::of(*this).usual; }
RGB Skin::deep() const { return Palette::of(*this).deep; }
RGB Skin::tag() const { return Palette::of(*this).tag; }
RGB Skin::tagSub() const { return Palette::of(*this).tagSub; }

const std::array<RGB, 3>& Skin::parts() const { return Palette::of(*this).parts; }

QGradientStops Skin::sky() const {
    QGradientStops stops;
    for (const auto& [color, location] : Palette::of(*this).sky)
        stops.append({location, color.color()});
    return stops;
}

RGB Skin::tone(SiteTag type) const {
    struct Variation {
        RGB towards;
        double weight;
    };
    // Alternating between ground and ink keeps neighbouring types of one layer apart.
    const std::array<Variation, 6> variations{
        {{ground(), 0}, {ground(), 0.26}, {ink(), 0.2}, {ground(), 0.42}, {ink(), 0.36}, {ground(), 0.55}}};

    const int layer = layerOf(type);
    std::size_t position = 0;
    for (int earlier = 0; earlier < static_cast<int>(type); ++earlier)
        position += layerOf(static_cast<SiteTag>(earlier)) == layer ? 1 : 0;

    const auto& [towards, weight] = variations[position % variations.size()];
    return parts()[2 - layer].mix(towards, weight);
}
