#pragma once

#include "Tessary/widgets/view/StageWidget.h"

// Where a revealed view comes to rest in its scroll view.
enum class ScrollAnchor { nearest, top, center };

// A widget whose content is described by `body()`. Its members are the screen's view state.
class ViewHost : public StageWidget {
    Q_OBJECT

public:
    explicit ViewHost(QWidget* parent = nullptr);
    // For a screen that needs no class of its own.
    explicit ViewHost(std::function<View()> body, QWidget* parent = nullptr);

    // Asks for `body()` again before the next paint. Any number of calls cost one rebuild; a hidden host waits.
    void refresh();

    // After the next rebuild, glides the view with this `id` into sight, if one of the host's scroll views has it.
    void reveal(const QString& id, ScrollAnchor anchor = ScrollAnchor::nearest);

    // Gives the focus, as the Tab key would, to the default button, else to the first control in reading order; false
    // when there is none.
    bool focusControl();

    // Runs what a control was asked to do, then refreshes the host around that control.
    static void perform(QWidget& control, Action action);

    // The body's ideal width and its height at that width.
    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    virtual View body();

    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend struct Embed;

    const View& currentBody() const;
    void layOut();
    // The Tab stop that comes after `focused`, or before it, in the window, leaving out the rest of its group.
    QWidget* tabStopBeyond(QWidget& focused, bool next);

    std::function<View()> m_makeBody;
    mutable std::optional<View> m_body;
    bool m_scheduled = false;
    bool m_stale = true;
    std::optional<std::pair<QString, ScrollAnchor>> m_reveal;
};

// Shows a widget that outlives the body, such as another host with state of its own. The host adopts it, and hides
// it while the body leaves it out.
struct Embed : View {
    // Takes all the room it is offered. The two hosts refresh independently.
    explicit Embed(QWidget* widget);

    // Takes the widget's size hint; for a host, the room that its body asks for, also when that changes.
    static View fitted(QWidget* widget);
};
