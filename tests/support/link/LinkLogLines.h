#pragma once

#include "core/link/LinkLog.h"
#include "core/records/base/Guarded.h"

#include <QStringList>

// Collects what the link logs, from any thread, for as long as it lives.
class LinkLogLines {
public:
    LinkLogLines() {
        lines.set({});
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (qstrcmp(context.category, linkLog().categoryName()) == 0)
                lines.with([&](QStringList& all) { all.push_back(text); });
            else if (previous)
                previous(type, context, text);
        });
    }
    ~LinkLogLines() { qInstallMessageHandler(previous); }
    Q_DISABLE_COPY_MOVE(LinkLogLines)

    QStringList all() const { return lines.get(); }
    // The lines since the last taking.
    QStringList take() {
        return lines.with([](QStringList& all) { return std::exchange(all, {}); });
    }

private:
    static inline Guarded<QStringList> lines;
    static inline QtMessageHandler previous = nullptr;
};
