#include "Tessary/phone/AppDirectory.h"
#include "Tessary/self-tests/SelfTest.h"
#include "core/records/classification/AppCatalog.h"
#include "core/records/store/Store.h"

namespace {

constexpr Seconds timeLimit = 60;

constexpr std::array probes{"com.burbn.instagram",   "com.google.ios.youtube", "com.spotify.client",
                            "net.whatsapp.WhatsApp", "com.google.Maps",        "com.duolingo.DuolingoMobile"};

} // namespace

void SelfTests::appDirectory(const SelfTest& test) {
    AppDirectory& directory = AppDirectory::shared();
    directory.refresh(Store());
    SelfTest::waitUntil([&] { return !directory.running(); }, timeLimit);

    for (const char* bundleID : probes)
        test.report.line(bundleID, "→", AppCatalog::name(QString::fromLatin1(bundleID)));
    if (directory.icons().isEmpty())
        test.report.failed(u"no icons"_s);
    else
        test.report.ok("icons", directory.icons().size());
}
