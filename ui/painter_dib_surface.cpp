#include "painter_dib_surface.h"

#include <QImage>
#include <QPainter>
#include <QRect>

bool PainterDibSurface::StretchPixels(const CRect& destination, const DibPixels& pixels) {
    if (!pixels.pixels || pixels.width <= 0 || pixels.height <= 0) return false;
    const QImage view(reinterpret_cast<const uchar*>(pixels.pixels), pixels.width, pixels.height,
                      static_cast<qsizetype>(pixels.width) * 4, QImage::Format_RGB32);
    m_painter.drawImage(QRect(destination.left, destination.top, destination.Width(), destination.Height()),
                        view, view.rect());
    return true;
}
