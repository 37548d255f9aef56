#pragma once

#include "Tessary/widgets/layout/ScrollView.h"
#include "Tessary/widgets/view/ViewHost.h"

#include <QScrollArea>
#include <QVariantAnimation>

// The widget behind `ScrollView`: frameless and transparent, with a slim bar that lies over the content.
class ScrollArea : public QScrollArea {
    Q_OBJECT

public:
    explicit ScrollArea(QWidget* parent);

    void setContent(const View& content, const ScrollOptions& options);
    void reveal(const QString& id, ScrollAnchor anchor);
    // Does what Page Up, Page Down, Home or End asks for; false for any other key.
    bool turnPage(int key);

    // The one that holds the main content, if any is shown.
    static ScrollArea* widestIn(const QWidget& container);

protected:
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int offsetShowing(const QRect& target, ScrollAnchor anchor) const;
    QRect visibleArea() const;
    void updateBar();

    StageWidget* m_page;
    QScrollBar* m_bar;
    View m_content;
    ScrollOptions m_options;
    QVariantAnimation m_glide;
    bool m_layingOut = false;
};
