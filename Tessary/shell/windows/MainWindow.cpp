#include "Tessary/shell/windows/MainWindow.h"

#include "Tessary/looks/SkinStore.h"
#include "Tessary/main-window-views/MainView.h"
#include "Tessary/shell/windows/Windows.h"
#include "Tessary/widgets/style/Scheme.h"
#include "Tessary/widgets/view/Accessibility.h"
#include "platform/process/Process.h"

#include <QEvent>
#include <QSettings>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWindow>

namespace {

constexpr auto frameKey = "TessaryMain";
constexpr QSize firstSize(1180, 780);
constexpr std::chrono::seconds calmAfter(2);

} // namespace

MainWindow::MainWindow(Store& store, QSettings& settings, const Clock& clock, MakeView makeView)
    : m_settings(settings), m_makeView(std::move(makeView)), m_model(store, clock) {
    // Before the title is set: Qt keeps the first presentation that it makes of the window.
    Accessibility::install();
    setWindowTitle(u"Velmora"_s);
    setMinimumSize(MainView::leastSize);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    resize(firstSize);
    if (!restoreGeometry(settings.value(frameKey).toByteArray()))
        Windows::center(*this);
    applyAppearance();
    new QShortcut(Qt::CTRL | Qt::Key_W, this, this, &QWidget::close);
    // Loading needs far more memory than its results.
    m_calm.setSingleShot(true);
    m_calm.callOnTimeout(Process::returnFreeMemory);
    connect(&m_model, &TodayModel::settled, this, [this] { m_calm.start(calmAfter); });
    // The look picker's thumbnails show the person's own day.
    connect(&m_model, &TodayModel::figureChanged, this, [this] {
        if (m_model.figure())
            SkinStore::shared().setFigure(*m_model.figure());
    });
}

// The views, also one that waits to be deleted, must not outlive the model.
MainWindow::~MainWindow() { qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly)); }

void MainWindow::open(TelemetryEvent::WindowFrom from) {
    using From = TelemetryEvent::WindowFrom;
    if (!isVisible() || (from != From::menu && from != From::reopen)) {
        dropView();
        if (std::exchange(m_wasOpened, true))
            m_model.reopen();
        m_view = m_makeView(m_model);
        layout()->addWidget(m_view);
    }
    Windows::bringToFront(*this);
    windowHandle()->installEventFilter(this);
}

void MainWindow::applyAppearance() { setPalette(Scheme::standard(SkinStore::shared().shown().darkSky()).palette()); }

void MainWindow::saveFrame() const { m_settings.setValue(frameKey, saveGeometry()); }

void MainWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    saveFrame();
    m_model.setActive(false);
    dropView();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose && m_view)
        m_model.setActive(windowHandle()->isExposed());
    return QWidget::eventFilter(watched, event);
}

// Later, because it may be one of the view's own buttons that asked for this.
void MainWindow::dropView() {
    if (QWidget* view = std::exchange(m_view, nullptr)) {
        view->hide();
        view->deleteLater();
    }
}
