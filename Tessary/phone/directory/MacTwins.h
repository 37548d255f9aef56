#pragma once

#include <QHash>
#include <QString>

// The phone's own applications are not in the App Store, so each borrows the icon of its counterpart on the desktop.
const QHash<QString, QString>& macTwin();
