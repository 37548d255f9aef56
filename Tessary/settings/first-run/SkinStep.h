#pragma once

#include "Tessary/widgets/view/ViewHost.h"

// The last page: the choice of look, which holds from the click on.
class SkinStep : public ViewHost {
public:
    explicit SkinStep(Action finish, QWidget* parent = nullptr);

private:
    View body() override;

    Action m_finish;
    QWidget* m_picker;
};
