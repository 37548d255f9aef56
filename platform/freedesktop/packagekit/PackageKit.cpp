#include "platform/freedesktop/packagekit/PackageKit.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

using Result = PackageTransaction::Result;

constexpr quint64 filterNone = 1 << 1;
constexpr quint64 filterInstalled = 1 << 2;
constexpr quint64 onlyTrusted = 1 << 1;
constexpr quint64 onlyDownload = 1 << 3;

// An id reads "name;version;architecture;source".
std::optional<QString> ownPackage(const QStringList& packageIDs) {
    for (const QString& id : packageIDs) {
        if (id.startsWith("velmora;"_L1))
            return id;
    }
    return std::nullopt;
}

QString displayVersion(const QString& packageID) {
    static const QRegularExpression epochOrRevision(uR"(^\d+:|-[^-]*$)"_s);
    return packageID.section(u';', 1, 1).remove(epochOrRevision);
}

} // namespace

PackageKit::PackageKit(QDBusConnection bus, QString program) : m_bus(std::move(bus)), m_program(std::move(program)) {}

void PackageKit::check(Mode mode, Checked checked) {
    run({u"SearchFiles"_s, {filterInstalled, QStringList{m_program}}, mode}, [=, this](const Result& owners) {
        if (owners.error || !ownPackage(owners.packageIDs))
            return checked({}, owners.error.value_or(Error{.kind = Error::Kind::notPackaged}));
        run({u"RefreshCache"_s, {false}, mode},
            [=, this](const Result& refresh) { findUpdate(mode, refresh.error, checked); });
    });
}

// Somebody else's broken source must not hide our update, but stale lists cannot show that there is none.
void PackageKit::findUpdate(Mode mode, const std::optional<Error>& refreshError, const Checked& checked) {
    run({u"GetUpdates"_s, {filterNone}, mode}, [=](const Result& updates) {
        if (const auto id = ownPackage(updates.packageIDs))
            checked(Update{*id, displayVersion(*id)}, {});
        else
            checked({}, updates.error ? updates.error : refreshError);
    });
}

void PackageKit::download(const Update& update, Done done) {
    updatePackage(update, onlyTrusted | onlyDownload, Mode::unattended, std::move(done));
}

void PackageKit::install(const Update& update, Mode mode, Done done) {
    updatePackage(update, onlyTrusted, mode, std::move(done));
}

void PackageKit::updatePackage(const Update& update, quint64 flags, Mode mode, Done done) {
    run({u"UpdatePackages"_s, {flags, QStringList{update.id}}, mode},
        [done = std::move(done)](const Result& result) { done(result.error); });
}

void PackageKit::run(PackageTransaction::Request request, PackageTransaction::Done done) {
    new PackageTransaction(m_bus, std::move(request), &m_transactions, std::move(done));
}
