#pragma once

#include "Tessary/widgets/view/View.h"

struct TessaryInfo;

// The about window's content.
View AboutView(const TessaryInfo& info);
