#pragma once

#include "Tessary/widgets/controls/Toggle.h"
#include "Tessary/widgets/layout/Stacks.h"

// Content on a rounded plate.
struct Card : View {
    explicit Card(const View& content, const Color& face = Color::card, double radius = 10);
};

// A scrolling page of `FormSection`s.
struct Form : View {
    explicit Form(const Views& sections);
};

// Rows on one card with hairlines between them. Any view can be a row.
struct FormSection : View {
    struct Options {
        QString header;
        QString footer;
    };

    FormSection(const Options& options, const auto&... rows) : View(make(options, flattened(rows...))) {}

private:
    static View make(const Options& options, const Views& rows);
};

// A label, with a note under it if there is one, and a control at the far end.
struct FormRow : View {
    FormRow(const QString& label, const View& control, const QString& note = {});
};

struct FormToggle : View {
    FormToggle(const QString& label, bool on, SetFlag set, const QString& note = {});
};
