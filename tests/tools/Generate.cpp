// velmora-generate: fills a new store with made-up records, for pictures and for trying things out.

#include "tests/support/generator/RecordGenerator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>

namespace {

int fail(const QString& reason) {
    std::fprintf(stderr, "velmora-generate: %s\n", qPrintable(reason));
    return 1;
}

int generate(const QString& folder, const RecordGenerator& generator, int days, Seconds now) {
    Store store(folder);
    if (store.coverageStart())
        return fail(store.fileURL() + u" already holds records"_s);
    if (!generator.fill(store, days, now))
        return fail(u"could not write "_s + store.fileURL());
    std::printf("%d days in %s\n", days, qPrintable(store.fileURL()));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Fills a new store with the records of a made-up person."_s);
    parser.addHelpOption();
    parser.addPositionalArgument(u"folder"_s, u"Where the store goes. Velmora reads $XDG_DATA_HOME/Tessary."_s);
    parser.addOptions({
        {u"days"_s, u"How many days, the last one included (28)."_s, u"count"_s, u"28"_s},
        {u"until"_s, u"When the records end, such as 2025-06-18T15:00 (now)."_s, u"time"_s},
        {u"seed"_s, u"Another number gives other days (1)."_s, u"number"_s, u"1"_s},
        {u"no-pattern"_s, u"Days in which there is nothing to find."_s},
    });
    parser.process(application);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(1);

    const int days = parser.value(u"days"_s).toInt();
    if (days < 1)
        return fail(u"--days needs a number above 0"_s);
    bool isNumber = false;
    const uint seed = parser.value(u"seed"_s).toUInt(&isNumber);
    if (!isNumber)
        return fail(u"--seed needs a whole number"_s);
    const QDateTime until = parser.isSet(u"until"_s) ? QDateTime::fromString(parser.value(u"until"_s), Qt::ISODate)
                                                     : QDateTime::currentDateTime();
    if (!until.isValid())
        return fail(u"--until needs a time such as 2025-06-18T15:00"_s);

    const RecordGenerator generator(Calendar::current(),
                                    {.seed = seed, .plantedPattern = !parser.isSet(u"no-pattern"_s)});
    try {
        return generate(parser.positionalArguments().front(), generator, days, until.toSecsSinceEpoch());
    } catch (const StoreError& error) {
        return fail(error.description());
    }
}
