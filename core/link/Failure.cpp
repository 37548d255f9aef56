#include "core/link/Failure.h"

namespace DeviceLink {
namespace {

const char* caseName(Failure failure) {
    switch (failure) {
    case Failure::notFound: return "notFound";
    case Failure::localNetworkOff: return "localNetworkOff";
    case Failure::badData: return "badData";
    case Failure::timeout: return "timeout";
    case Failure::noAccount: return "noAccount";
    }
    Q_UNREACHABLE();
}

} // namespace

Error::Error(Failure failure) : std::runtime_error(caseName(failure)), m_failure(failure) {}

} // namespace DeviceLink
