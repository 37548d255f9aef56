#pragma once

#include "Tessary/main-window-lists/common/Pane.h"
#include "Tessary/main-window-lists/items/ListServices.h"
#include "Tessary/main-window-lists/items/rows/ListState.h"

#include <QTimer>

class ItemIndex;
struct Listing;

// The applications, websites and devices tabs: a list beside its inspector. It follows the model's tab; the window
// gives each tab a pane of its own.
class ItemsPane : public Pane {
    Q_OBJECT

public:
    using Kind = ListKind;

    // For the render self-test: a list picks its first row when it appears.
    static inline bool pickFirst = false;

    ItemsPane(TodayModel& model, const Ink& ink, ListServices services);

    View toolbarItem() override;

protected:
    View body() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Kind kind() const;
    // None while the period is loading.
    const std::shared_ptr<const ItemIndex>& index();
    std::shared_ptr<const Listing> listing();

    View content();
    View emptyState() const;
    View columns();

    void followTab();
    void clearSpan();
    void moveSelection(int step);
    void tellFound();

    ListServices m_services;
    ListState m_state;
    // The rows as last shown, and what the person chose that decided them.
    struct Shown {
        using Choice = std::tuple<QString, std::optional<SiteTag>, std::set<SiteTag>, std::optional<BucketRange>>;
        QStringList ids;
        Choice choice;
    } m_shown;
    std::shared_ptr<const ItemIndex> m_index;
    bool m_picksFirst = pickFirst;
    // Counts what the search found once the typing has paused, not at every letter.
    QTimer m_searchPause;
};
