#pragma once

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRect>

// The dotted rectangle that marks the control with the keyboard focus: one
// pixel wide, whatever the painter's scale, on the rectangle's edge pixels.
inline void DrawFocusRect(QPainter& painter, const QRect& rect, const QColor& colour) {
    QPen dotted(colour, 1, Qt::DotLine);
    dotted.setCosmetic(true);
    painter.setPen(dotted);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}
