#include "Tessary/self-tests/SelfTest.h"
#include "core/looks/drawings/SkinIcon.h"

#include <QBuffer>

void SelfTests::icon(const SelfTest& test) {
    const QString& path = test.operands[0];
    const SkinIcon icon{
        .skin = Skin::fromRawValue(test.operands[1]).value(), .size = 1024, .full = test.arguments.has(u"full"_s)};

    QBuffer png;
    if (!icon.image(1).save(&png, "PNG"))
        return test.report.failed(u"the icon could not be rendered"_s);
    SelfTest::writeFile(path, png.data());
    test.report.ok();
}
