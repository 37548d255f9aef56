#pragma once

#include "Tessary/widgets/view/View.h"

class SourcesModel;

// A row for each source that this computer can have: what it gives, and either "On" or the next step.
View SourceList(SourcesModel& model);
