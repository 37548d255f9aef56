#pragma once

#include "Tessary/widgets/view/View.h"

class DataModel;
class QWidget;

// "Your Data": export it, find it, delete it. Its dialogs belong to `owner`.
View DataSection(DataModel& model, QWidget& owner);
