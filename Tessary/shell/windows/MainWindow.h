#pragma once

#include "Tessary/main-window-model/TodayModel.h"
#include "core/analytics/TelemetryEvent.h"

#include <QWidget>

class QSettings;

// The frame of the main window, and the owner of its model, which loads only while the window can be seen.
class MainWindow : public QWidget {
public:
    using MakeView = std::function<QWidget*(TodayModel&)>;

    MainWindow(Store& store, QSettings& settings, const Clock& clock, MakeView makeView);
    ~MainWindow() override;

    TodayModel& model() { return m_model; }

    // The menu and a second launch only bring an open window forward; otherwise it starts afresh on the landing day.
    void open(TelemetryEvent::WindowFrom from);

    // Dark or light, as the shown look is.
    void applyAppearance();
    void saveFrame() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dropView();

    QSettings& m_settings;
    MakeView m_makeView;
    TodayModel m_model;
    QTimer m_calm;
    QWidget* m_view = nullptr;
    bool m_wasOpened = false;
};
