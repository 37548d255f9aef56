#include "tests/support/Sandbox.h"

#include <QDir>

#include <ctime>

Sandbox::Sandbox() {
    if (!m_home.isValid())
        qFatal("No temporary folder to use as a home");

    const QByteArray home = QFile::encodeName(m_home.path());
    const QString runtime = m_home.filePath("run");
    QDir().mkdir(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    for (const char* name :
         {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "DISPLAY", "WAYLAND_DISPLAY",
          "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE", "XDG_SESSION_ID", "AT_SPI_BUS_ADDRESS", "QT_QPA_PLATFORMTHEME",
          "QT_SCALE_FACTOR", "LANGUAGE", "LC_ALL", "LC_TIME", "LC_NUMERIC", "LC_MESSAGES"})
        qunsetenv(name);
    qputenv("HOME", home);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home + "/no-bus");
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + home + "/no-bus");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Names no language or region, so formats are those of the interface language's home: American English.
    qputenv("LANG", "C.UTF-8");
    qputenv("TZ", "Europe/Berlin");
    tzset();
}
