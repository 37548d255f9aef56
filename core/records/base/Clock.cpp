#include "core/records/base/Clock.h"

#include <chrono>

namespace {

class SystemClock final : public Clock {
public:
    Seconds now() const override {
        return std::chrono::duration<Seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
    Calendar calendar() const override { return Calendar::current(); }
};

} // namespace

const Clock& Clock::system() {
    static const SystemClock clock;
    return clock;
}
