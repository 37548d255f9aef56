#pragma once

#include "Tessary/widgets/controls/Button.h"
#include "Tessary/widgets/view/Stage.h"

#include <QAbstractButton>

class QShortcut;

// The widget behind every button of the kit.
class Pressable : public QAbstractButton {
    Q_OBJECT

public:
    explicit Pressable(QWidget* parent);

    void configure(PlainButton::Content content, Action action, const PlainButtonOptions& options);
    const PlainButtonOptions& options() const { return m_options; }
    // What the button shows, laid out over it.
    const Stage& stage() const { return m_stage; }
    // The person has come here with the Tab key.
    bool showsFocus() const { return hasFocus() && m_focusVisible; }
    // Takes the focus with its ring, as if the person had tabbed here, also in a window that is not active yet.
    void takeFocus();
    // An entry of a list that the host's arrow keys drive shows the ring for its host where the keys are.
    void showHostFocus(bool shown);
    bool showsRing() const { return showsFocus() || m_hostFocusVisible; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void activate();
    // Goes to the button of the same kind that many places on in its row or grid, and chooses it in a row of choices,
    // as an arrow key does.
    void goToNeighbour(int step);
    void showContent();
    QString spokenContent() const;

    Stage m_stage;
    PlainButton::Content m_content;
    Action m_action;
    PlainButtonOptions m_options;
    QShortcut* m_returnKey = nullptr;
    bool m_hovered = false;
    bool m_focusVisible = false;
    bool m_hostFocusVisible = false;
};
