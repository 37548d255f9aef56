#pragma once

#include "Tessary/looks/SkinStore.h"
#include "Tessary/main-window-views/MainView.h"
#include "Tessary/shell/windows/MainWindow.h"
#include "Tessary/widgets/layout/ScrollArea.h"
#include "benchmarks/support/StoredYears.h"
#include "core/records/base/Paths.h"
#include "core/records/privacy/RulesKeeper.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QSettings>

// The real main window on stored records, drawn as the desktop would have it drawn.
class WindowSession {
public:
    explicit WindowSession(const QString& folder) : m_store(Store::reading(folder)) {
        m_window.resize(MainView::usualSize);
    }
    Q_DISABLE_COPY_MOVE(WindowSession)

    MainWindow& window() { return m_window; }
    TodayModel& model() { return m_window.model(); }

    void open() {
        m_window.open(TelemetryEvent::WindowFrom::menu);
        drawDay();
    }

    void drawDay() {
        waitUntil([this] {
            return model().hero() && model().hero()->id == model().selected() &&
                   model().loadedRange() == model().detailRange() && !model().days().empty();
        });
        draw();
    }

    void finishLoading() {
        waitUntil([this] { return !model().loading(); });
        draw();
    }

    static void showLook(Skin look) {
        SkinStore::shared().pick(look);
        draw();
    }

    static void waitUntil(const std::function<bool()>& done) {
        while (!done())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    // One turn lays out, the next paints.
    static void draw() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QScrollBar& pageBar() { return *std::ranges::max(areas(), {}, &QWidget::width)->verticalScrollBar(); }
    QScrollBar& sidebarBar() { return *std::ranges::min(areas(), {}, &QWidget::width)->verticalScrollBar(); }

private:
    QList<ScrollArea*> areas() const { return m_window.findChildren<ScrollArea*>(); }

    Store m_store;
    RulesKeeper m_rules{m_store.directory(), NotificationCenter::shared()};
    FakeClock m_clock{StoredYears::now()};
    QSettings m_settings{Paths::settingsFile(), QSettings::IniFormat};
    MainWindow m_window{m_store, m_settings, m_clock,
                        [this](TodayModel& model) { return new MainView(model, SkinStore::shared(), {m_rules}); }};
};
