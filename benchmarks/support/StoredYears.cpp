#include "benchmarks/support/StoredYears.h"

#include "tests/support/generator/RecordGenerator.h"

#include <QCoreApplication>
#include <QDir>

namespace StoredYears {
namespace {

constexpr int daysPerYear = 365;

// Changes when the generated records do.
QString edition(const RecordGenerator& generator) {
    std::size_t hash = 0;
    for (int back = 0; back < 7; ++back) {
        const RecordGenerator::Day day = generator.day(berlin().date(dayStart(back)));
        hash = qHashMulti(hash, day.phone.size(), day.input.size(), day.body.stagesJSON());
        for (const Span& span : day.mac)
            hash = qHashMulti(hash, span.end, span.bundleID.value_or(QString()), span.title.value_or(QString()));
    }
    return QString::number(hash, 16);
}

bool fill(const QString& folder, const RecordGenerator& generator, int years) {
    Store store(folder);
    return generator.fill(store, years * daysPerYear, now());
}

} // namespace

QString folder(int years) {
    const RecordGenerator generator(berlin());
    QDir cache(QCoreApplication::applicationDirPath() + u"/stored-years/%1"_s.arg(years));
    const QString name = edition(generator);
    if (!cache.exists(name)) {
        // Under another name until it is whole, so that an interrupted run leaves nothing that would be trusted.
        const QString unfinished = u"unfinished"_s;
        cache.removeRecursively();
        if (!fill(cache.filePath(unfinished), generator, years) || !cache.rename(unfinished, name))
            qFatal("Could not write to %s", qPrintable(cache.path()));
    }
    return cache.filePath(name);
}

void oneAndFive(benchmark::internal::Benchmark* benchmark) { benchmark->ArgName("years")->Arg(1)->Arg(5); }

Copy::Copy(int years) {
    const QFileInfo original(Store::reading(folder(years)).fileURL());
    if (!QFile::copy(original.filePath(), filePath(original.fileName())))
        qFatal("Could not copy %s", qPrintable(original.filePath()));
}

} // namespace StoredYears
