#include "Tessary/settings/data/CsvExport.h"

#include "core/records/base/Calendar.h"
#include "core/records/store/Store.h"
#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"

#include <QSaveFile>

#include <array>

namespace {

constexpr auto header = "start,end,seconds,state,device,app,bundle_id,window_title,url,domain\n";
// Room for the open span, which grows while the export runs.
constexpr Seconds lookAhead = 60;

// printf would take as long as all the rest of an export.
template <int digits>
void appendDigits(QByteArray& line, int value, char then) {
    std::array<char, digits + 1> text{};
    for (int place = digits - 1; place >= 0; --place, value /= 10)
        text[place] = static_cast<char>('0' + value % 10);
    text.back() = then;
    line.append(text.data(), text.size());
}

// "2026-01-01T01:00:00+01:00,"
void appendMoment(QByteArray& line, Seconds moment, const Calendar& calendar) {
    static const QDate epoch(1970, 1, 1);
    const int offsetMinutes = truncated(calendar.utcOffset(moment) / secondsPerMinute);
    const Seconds wall = std::floor(moment) + offsetMinutes * secondsPerMinute;
    const int days = floored(wall / secondsPerDay);
    const int time = truncated(wall - days * secondsPerDay);
    int year = 0, month = 0, day = 0;
    epoch.addDays(days).getDate(&year, &month, &day);

    appendDigits<4>(line, year, '-');
    appendDigits<2>(line, month, '-');
    appendDigits<2>(line, day, 'T');
    appendDigits<2>(line, time / 3600, ':');
    appendDigits<2>(line, time / 60 % 60, ':');
    appendDigits<2>(line, time % 60, offsetMinutes == 0 ? 'Z' : offsetMinutes < 0 ? '-' : '+');
    if (offsetMinutes == 0) {
        line += ',';
    } else {
        appendDigits<2>(line, std::abs(offsetMinutes) / 60, ':');
        appendDigits<2>(line, std::abs(offsetMinutes) % 60, ',');
    }
}

void appendQuoted(QByteArray& line, const OptionalText& text) {
    line += ",\"";
    if (text)
        line += text->toUtf8().replace('"', "\"\"");
    line += '"';
}

void formatLine(QByteArray& line, const Span& span, const Calendar& calendar) {
    line.resize(0);
    appendMoment(line, span.start, calendar);
    appendMoment(line, span.end, calendar);
    line += QByteArray::number(truncated<qint64>(span.end - span.start));
    line += span.kind == Span::Kind::idle ? ",idle" : ",active";
    appendQuoted(line, span.device.value_or(u"This Mac"_s));
    for (const OptionalText* text : {&span.app, &span.bundleID, &span.title, &span.url, &span.domain})
        appendQuoted(line, *text);
    line += '\n';
}

// The spans go straight from the store to the file, this computer's and the other devices' read together in order,
// so that however many years there are, little more than a line is held. Of those that start together this computer's
// come first, so another device's wait for the next start. Gives the number of lines, or nothing if a read or a write
// failed.
std::optional<qint64> writeLines(const Store& store, QIODevice& file, Seconds until, const Calendar& calendar) {
    QByteArray line;
    QByteArray waiting;
    Seconds waitingStart = 0;
    qint64 count = 0;
    const auto putWaiting = [&] {
        const bool written = file.write(waiting) == waiting.size();
        waiting.resize(0);
        return written;
    };
    const auto put = [&](const Span& span) {
        if (!waiting.isEmpty() && span.start > waitingStart && !putWaiting())
            return false;
        formatLine(line, span, calendar);
        ++count;
        if (!span.device)
            return file.write(line) == line.size();
        waiting += line;
        waitingStart = span.start;
        return true;
    };
    return store.forEachSpanOfAnyDevice(0, until, {}, put) && putWaiting() ? std::optional(count) : std::nullopt;
}

CsvExport::Result writeTable(const Store& store, const QString& path, Seconds now, const Calendar& calendar) {
    QSaveFile file(path);
    // The records are the person's alone, from the first line written to the unfinished file.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(header) < 0)
        return {.error = file.errorString()};
    const auto records = writeLines(store, file, now + lookAhead, calendar);
    if (!records && file.error() == QFileDevice::NoError)
        return {.error = L("The records could not be read.")};
    if (!records || !file.commit())
        return {.error = file.errorString()};
    return {.records = *records};
}

} // namespace

CsvExport::Result CsvExport::write(const QString& storeFolder, const QString& path, Seconds now,
                                   const Calendar& calendar, const std::atomic<bool>& stopping) {
    try {
        const Store store = Store::reading(storeFolder);
        store.connection().abortWhen(stopping);
        return writeTable(store, path, now, calendar);
    } catch (const StoreError& error) {
        return {.error = error.description()};
    }
}

QString CsvExport::suggestedName(Seconds now, const Calendar& calendar) {
    // Many languages write dates with slashes, which no file name can hold.
    return u"Velmora %1.csv"_s.arg(Fmt::date(now, "yyyy-MM-dd", calendar).replace(u'/', u'-'));
}
