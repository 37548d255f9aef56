#include "Tessary/settings/data/DataSection.h"

#include "Tessary/settings/data/CsvExport.h"
#include "Tessary/settings/data/DataModel.h"
#include "Tessary/widgets/Kit.h"
#include "Tessary/widgets/panels/Alert.h"
#include "core/records/base/Clock.h"
#include "core/records/store/Store.h"
#include "core/records/text/L.h"
#include "platform/freedesktop/FileManager.h"

#include <QFileDialog>
#include <QStandardPaths>

namespace {

QDir documentsFolder() {
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    return documents.exists() ? documents : QDir::home();
}

void askWhereToExport(DataModel& model, QWidget& owner) {
    const Clock& clock = model.services().clock;
    auto* panel = new QFileDialog(&owner, L("Export"), documentsFolder().path(), u"CSV (*.csv)"_s);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setAcceptMode(QFileDialog::AcceptSave);
    panel->setDefaultSuffix(u"csv"_s);
    panel->selectFile(CsvExport::suggestedName(clock.now(), clock.calendar()));
    QObject::connect(panel, &QFileDialog::fileSelected, &model, &DataModel::exportTo, Qt::SingleShotConnection);
    panel->open();
}

void askWhetherToDelete(DataModel& model, QWidget& owner) {
    const Alert question{.message = L("Delete everything Velmora has recorded?"),
                         .detail = L("Apps, websites, pages and the sleep and heart data on this Mac go away and can't "
                                     "be brought back. Your settings stay. Data in Apple Health on your iPhone is not "
                                     "touched."),
                         .buttons = {L("Delete All Data"), L("Cancel")},
                         .destructive = true};
    if (question.run(&owner).button == 0)
        model.deleteAll();
}

View withProgress(bool isBusy, const View& button) {
    return Row{{.spacing = 8}, isBusy ? Spinner(Spinner::small, Color::secondary) : View(), button};
}

} // namespace

View DataSection(DataModel& model, QWidget& owner) {
    const Button exportButton(L("Export as CSV…"), [&] { askWhereToExport(model, owner); });
    const Button showButton(L("Show in Finder"), [&] { FileManager::reveal(model.services().store.fileURL()); });
    const Button deleteButton(L("Delete All Data…"), [&] { askWhetherToDelete(model, owner); }, {.destructive = true});
    return FormSection{{.header = L("Your Data")},
                       FormRow(L("Export"), withProgress(model.isExporting(), exportButton), model.exported()),
                       FormRow(L("Data folder"), showButton),
                       FormRow(L("Delete"), withProgress(model.isDeleting(), deleteButton))};
}
