#include "platform/process/Process.h"

#include "tests/support/Testing.h"

#include <QLoggingCategory>

namespace {

QStringList logged;

void note(QtMsgType, const QMessageLogContext&, const QString& text) { logged << text; }

TEST(Process, EachMessageIsOneLineOfTheLog) {
    const QtMessageHandler before = qInstallMessageHandler(note);
    Process::keepLogLinesWhole();
    qWarning("Quitting: The database can't be opened.\nPermission denied");
    qWarning("first\r\nsecond\rthird");
    qInstallMessageHandler(before);
    EXPECT_EQ(logged, QStringList({"Quitting: The database can't be opened. Permission denied", "first second third"}));
}

} // namespace
