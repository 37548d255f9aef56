#pragma once

#include "Tessary/widgets/view/Stage.h"

// A transparent widget that shows a view.
class StageWidget : public QWidget {
public:
    explicit StageWidget(QWidget* parent = nullptr);

    Stage& stage() { return m_stage; }
    const Stage& stage() const { return m_stage; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Stage m_stage;
};
