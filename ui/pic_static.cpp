#include "pic_static.h"

#include <QPainter>

#include "draw_dib.h"
#include "painter_dib_surface.h"

CPicStatic::CPicStatic(QWidget* parent) : QLabel(QStringLiteral("Static"), parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kFrameWidth);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CPicStatic::SetDib(std::unique_ptr<_TDIB> dib) { m_pDib = std::move(dib); }

void CPicStatic::SetLink(const std::string& link) { m_strLink = link; }

void CPicStatic::Repaint() { update(); }

void CPicStatic::paintEvent(QPaintEvent* event) {
    if (!m_pDib) {
        QLabel::paintEvent(event);
        return;
    }
    QFrame::paintEvent(event);  // the sunken edge
    QPainter painter(this);
    const QRect client = contentsRect();
    painter.setClipRect(client);
    painter.translate(client.topLeft());
    PainterDibSurface surface(painter);
    DrawDib(&surface, CRect{0, 0, kPictureWidth, kPictureHeight},
            CRect{0, 0, m_pDib->m_nWidth, m_pDib->m_nHeight}, *m_pDib);
}
