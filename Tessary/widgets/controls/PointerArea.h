#pragma once

#include "Tessary/widgets/view/View.h"

// Points are relative to the area's top left corner, and `size` is the area's.
struct PointerHandlers {
    // With no point when the pointer leaves. Nothing refreshes by itself: keep the result in a `Local`.
    std::function<void(std::optional<QPointF> at, QSizeF size)> moved;
    std::function<void(QPointF at, QSizeF size)> clicked;
    // From the press on, so a click is a drag of no length.
    std::function<void(QPointF from, QPointF to, QSizeF size)> dragged;
    std::function<void(QPointF from, QPointF to, QSizeF size)> dragEnded;
    Qt::CursorShape cursor = Qt::ArrowCursor;
};

// Content that follows the pointer, for read-outs and selections on drawings.
struct PointerArea : View {
    PointerArea(const View& content, PointerHandlers handlers);
};
