#pragma once

#include "Tessary/widgets/view/View.h"
#include "core/looks/Ink.h"

class TodayModel;

// The strip on the sky above the lens bar: stepping through days or months, the title, the look and the pause.
struct Toolbar : View {
    struct Options {
        bool paused = false;
        View paneItem;
        Action chooseLook;
        // Offered when set.
        MenuBuilder statusMenu;
    };

    static inline const QString lookButtonID = QStringLiteral("look");

    Toolbar(TodayModel& model, const Ink& ink, const Options& options);

    // The day, period or month on screen; also the window's title.
    static QString title(const TodayModel& model);
};
