#pragma once

#include "Tessary/widgets/view/View.h"
#include "core/analysis/Interval.h"
#include "core/analysis/detail/Detail.h"
#include "core/looks/Ink.h"
#include "core/records/base/Calendar.h"

#include <QHash>

// Colours for the first six applications of a stretch; all others share a grey.
class AppPalette {
public:
    AppPalette(const std::vector<Detail::Item>& apps, const Skin& skin);

    QColor color(const QString& appID) const { return m_colors.value(appID, m_other); }

private:
    QHash<QString, QColor> m_colors;
    QColor m_other;
};

// A stretch from end to end, coloured by application, with a line under it that names the moment under the pointer.
struct MomentStrip : View {
    struct Content {
        Interval range;
        std::vector<Span> moments;
        AppPalette palette;
        Calendar calendar;
    };

    MomentStrip(Content content, const Ink& ink);
};
