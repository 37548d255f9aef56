#pragma once

#include "core/analysis/detail/Detail.h"
#include "core/records/base/Worker.h"

#include <QObject>

class Clock;
class Store;

// What is known of the last ninety days at this computer, for the second first-run page.
class ImportReportModel : public QObject {
    Q_OBJECT

public:
    struct Report {
        Seconds since = 0;
        // Periods of 24 hours, counted from `since`, in which something was recorded.
        int days = 0;
        Seconds screens = 0;
        // Without the browsers' own time.
        std::vector<Detail::TypeTotal> types;
        std::vector<Detail::Item> apps;
        std::vector<Detail::Item> sites;
        Seconds uncategorized = 0;

        // Nothing when this computer has no records. It blocks.
        static std::optional<Report> compute(const Store& store, Seconds now);

        bool isWorthShowing() const { return days >= 2 && screens >= secondsPerHour; }
        bool isLargelyUnsorted() const { return screens > 0 && uncategorized / screens > 0.15; }
        Seconds perDay(Seconds seconds) const { return seconds / std::max(days, 1); }
        // Which types took most of the time. Empty when none is known.
        QString sentence() const;
    };

    // With `track`, a report that has any screen time is counted as the person's first sight of their data.
    ImportReportModel(const Store& store, const Clock& clock, bool track);

    bool loading() const { return m_loading; }
    const std::optional<Report>& report() const { return m_report; }

    void load();

signals:
    void changed();

private:
    void publish(std::optional<Report> report);

    QString m_folder;
    const Clock& m_clock;
    bool m_track;
    bool m_loading = true;
    std::optional<Report> m_report;
    Worker m_worker;
};
