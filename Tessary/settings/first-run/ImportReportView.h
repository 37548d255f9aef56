#pragma once

#include "Tessary/settings/first-run/ImportReportModel.h"
#include "Tessary/widgets/view/ViewHost.h"
#include "core/looks/Ink.h"

// The second page: what the imports found, or that the record starts today. It starts loading when it is made.
class ImportReportView : public ViewHost {
public:
    ImportReportView(const Store& store, const Clock& clock, Action finish, QWidget* parent = nullptr);

private:
    View body() override;

    const Clock& m_clock;
    ImportReportModel m_model;
    Action m_finish;
    Ink m_ink;
};
