#pragma once

#include "core/looks/skins/Look.h"

// A look whose days stand one before the other as ridges or waves, the newest in front.
class StackedLook : public Look {
public:
    double heightOfDays(int count, double width) const final;
    void drawDays(DrawingSurface& surface, const Frame& frame, const LongView& view) const final;
    void markDay(DrawingSurface& surface, const Frame& frame, const LongView& view, int day) const final;
    std::optional<double> placeAt(const Frame& frame, QPointF point) const final;

protected:
    struct Stack {
        // The baseline of the day at the back.
        double top = 0;
        // Above 1, the days draw closer together with distance.
        double perspective = 1;
        double backAmplitude = 0;
        double frontAmplitude = 0;
        // In bins.
        double smoothing = 0;
        // How far below its baseline a day has faded into the ground.
        double fade = 0;
        RGB back;
        RGB front;
        RGB newest;
        QColor newestLine;
        // Of the white lines of the other days.
        double backLineOpacity = 0;
        double frontLineOpacity = 0;
    };

    explicit StackedLook(const Stack& stack) : m_stack(stack) {}

private:
    struct Row {
        // From 0 at the back to 1 in front.
        double nearness = 0;
        double baseline = 0;
        double amplitude = 0;
    };

    Row row(const Frame& frame, int day) const;
    QPainterPath line(const Frame& frame, const LongView& view, int day) const;
    void drawDay(DrawingSurface& surface, const Frame& frame, const LongView& view, int day) const;

    Stack m_stack;
};
