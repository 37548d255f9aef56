#pragma once

#include <QPointer>
#include <QWidget>

// A panel that hangs from a control, inside that control's window. A click beside it, Escape or a change of the
// window's size closes it, and closing deletes it.
class Popover : public QWidget {
    Q_OBJECT

public:
    // Opens at once. `anchor` is in the coordinates of `parent`, all of which the popover covers. It adopts `content`
    // and gives it its size hint.
    Popover(QWidget& parent, const QRect& anchor, QWidget* content, int inset);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QRect m_panel;
    int m_arrowX;
    QPointer<QWidget> m_previousFocus;
    bool m_openedFromKeyboard = false;
};
