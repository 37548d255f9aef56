#include "tests/Tessary/self-tests/SelfTestRun.h"

#include <QFileInfo>
#include <QTemporaryDir>

using namespace testing;

namespace {

SelfTestRun runOnly(void (*test)(const SelfTest&)) {
    const Switch table[] = {{u"--test"_s, test}};
    return SelfTestRun({u"--test"_s}, Clock::system(), table);
}

} // namespace

TEST(Switches, TheFirstCompleteRowOfTheTableRuns) {
    const auto echo = [](const SelfTest& test) { test.report.line("ran", test.operands.join(u'+')); };
    const Switch table[] = {
        {u"--one"_s, echo, 1},
        {u"--two"_s, echo, 2, [](const QStringList& operands) { return operands[1] == u"moon"; }},
        {u"--none"_s, [](const SelfTest& test) { test.report.line("none", test.arguments.after(u"dump"_s)); }},
    };
    const std::pair<QString, const char*> cases[] = {
        {u"--none --two a moon --one b"_s, "ran b"}, {u"--one a --one b"_s, "ran a"},
        {u"--two a moon --one"_s, "ran a+moon"},     {u"--two a sun --none dump"_s, "none -"},
        {u"--two dump --none"_s, "none --none"},     {u"--NONE --one"_s, ""},
    };
    for (const auto& [arguments, output] : cases)
        EXPECT_EQ(SelfTestRun(arguments.split(u' '), Clock::system(), table).lines.join(u'\n'), output);
}

TEST(Switches, ItemsAreWrittenForScripts) {
    const SelfTestRun run = runOnly([](const SelfTest& test) {
        test.report.line("→", 1234567, true, OptionalText(), std::optional(0), Report::hours(7199));
        test.report.ok("spans", 2);
    });

    EXPECT_THAT(run.lines, ElementsAre("→ 1234567 true - 0 1", "TERMINAL OK spans 2"));
    EXPECT_EQ(run.status, 0);
}

TEST(Switches, EveryFailureEndsWithStatusOne) {
    const SelfTestRun reported = runOnly([](const SelfTest& test) { test.report.failed(u"no mac"_s); });
    EXPECT_THAT(reported.lines, ElementsAre("TERMINAL FAILED no mac"));
    EXPECT_EQ(reported.status, 1);

    const auto deviceModes = QFileInfo(u"/dev/full"_s).permissions();
    const SelfTestRun diskFull = runOnly([](const SelfTest& test) {
        SelfTest::writeFile(u"/dev/full"_s, "picture");
        test.report.ok();
    });
    EXPECT_THAT(diskFull.lines, ElementsAre("TERMINAL FAILED /dev/full: No space left on device"));
    EXPECT_EQ(diskFull.status, 1);
    EXPECT_EQ(QFileInfo(u"/dev/full"_s).permissions(), deviceModes);
}

TEST(Switches, AWrittenFileIsTheOwnersAlone) {
    const QTemporaryDir folder;
    const QString earlier = folder.filePath(u"earlier"_s);
    QFile(earlier).open(QIODevice::WriteOnly);
    QFile::setPermissions(earlier, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;

    for (const QString& path : {earlier, folder.filePath(u"new"_s)}) {
        SelfTest::writeFile(path, "summary");
        EXPECT_FALSE(QFileInfo(path).permissions() & others) << path.toStdString();
    }
}

TEST(Switches, AReasonOfSeveralLinesIsGivenOnTheLastOne) {
    const SelfTestRun run = runOnly([](const SelfTest&) {
        throw std::runtime_error("The database can't be opened.\nFile exists \r\n\n at last\u2028 or so");
    });
    EXPECT_THAT(run.lines, ElementsAre("TERMINAL FAILED The database can't be opened. File exists at last or so"));
}
