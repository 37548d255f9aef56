#pragma once

#include "Tessary/widgets/view/View.h"

class QIcon;
class QPainter;

// What the icon of a row shows.
struct IconSource {
    enum class Kind { app, site, phone, privateSite, page, window, hidden };

    Kind kind = Kind::hidden;
    // The bundle identifier or the domain, for the first three kinds.
    QString key;

    static IconSource app(const QString& bundleID) { return {Kind::app, bundleID}; }
    static IconSource site(const QString& domain) { return {Kind::site, domain}; }
    static IconSource phone(const QString& bundleID) { return {Kind::phone, bundleID}; }

    bool operator==(const IconSource&) const = default;
};

// An application's icon, as sharp as the painter's device allows.
void drawIcon(QPainter& painter, const QRectF& rect, const QIcon& icon, double radius);

// A square icon. It is looked up when it is first seen, and repaints by itself when a better one arrives.
struct RowIcon : View {
    RowIcon(const IconSource& icon, double side);

    // The colour of the lettered tile that stands in for a missing favicon.
    static QColor tileColor(const QString& domain);
};
