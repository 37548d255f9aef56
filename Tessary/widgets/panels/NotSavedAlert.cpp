#include "Tessary/widgets/panels/NotSavedAlert.h"

#include "Tessary/widgets/panels/Alert.h"
#include "core/records/text/L.h"

#include <QScopedValueRollback>

void showNotSavedAlert(const QString& message) {
    static bool isOpen = false;
    if (isOpen)
        return;
    const QScopedValueRollback open(isOpen, true);
    Alert{.message = message.isEmpty() ? L("The change couldn't be saved") : message,
          .detail = L("Velmora couldn't write to its records, so everything is as it was. Check that the disk has "
                      "room, then try again."),
          .buttons = {L("OK")}}
        .run();
}
