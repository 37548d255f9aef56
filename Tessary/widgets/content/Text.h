#pragma once

#include "Tessary/widgets/view/View.h"

#include <QFont>

struct TextStyle {
    static constexpr int anyLines = 0;

    double size = 13;
    QFont::Weight weight = QFont::Normal;
    Color color;
    Qt::TextElideMode elide = Qt::ElideRight; // of the last line
    int lines = 1;                            // at most; `anyLines` wraps freely
    Qt::Alignment align = Qt::AlignLeft;      // of wrapped lines
    double minScale = 1;                      // how far one line shrinks before it is cut
    bool monospaced = false;                  // letters too; digits always are
    bool heading = false;                     // what a screen reader names the part below by
    QString spoken; // what a screen reader says instead, where the text would be misread, as a duration for a time

    QFont font() const;

    // The small, secondary, wrapping text of notes and footers.
    static TextStyle caption() { return {.size = 11, .color = Color::secondary, .lines = anyLines}; }
};

// Plain text: never markup, never a mnemonic.
struct Text : View {
    explicit Text(const QString& text, const TextStyle& style = {});
};
