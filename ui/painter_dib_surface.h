#pragma once

#include "draw_dib.h"

class QPainter;

// Draws bitmaps onto a widget: the pixels are viewed as an image without copying
// and stretched onto the painter's target rectangle pixel for pixel (no smoothing,
// as a banner is stretched on other desktops too).
class PainterDibSurface : public DibSurface {
public:
    explicit PainterDibSurface(QPainter& painter) : m_painter(painter) {}

    bool StretchPixels(const CRect& destination, const DibPixels& pixels) override;

private:
    QPainter& m_painter;
};
