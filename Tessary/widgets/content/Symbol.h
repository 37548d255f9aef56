#pragma once

#include "Tessary/widgets/view/View.h"

#include <QFont>

class QPainter;

// `size` and `weight` are those of the text that the symbol goes with.
struct SymbolStyle {
    double size = 13;
    QFont::Weight weight = QFont::Normal;
    Color color;
};

// A decorative one-colour icon. The names are listed in Symbols.cmake.
struct Symbol : View {
    explicit Symbol(const QString& name, const SymbolStyle& style = {});

    // Centred in `rect`, for those who paint by hand.
    static void paint(QPainter& painter, const QRectF& rect, const QString& name, const SymbolStyle& style,
                      const QColor& color);
};
