#include "Tessary/self-tests/Report.h"

#include <cstdlib>

void Report::failed(const QString& reason) {
    m_failed = true;
    line("TERMINAL FAILED", reason);
}

void Report::abandon(const QString& reason) {
    failed(reason);
    std::_Exit(status());
}

void Report::write(const QStringList& items) { m_out << items.join(u' ').toStdString() << std::endl; }
