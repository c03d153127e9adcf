#include "KeptSurface.h"

#include <QPainter>

namespace Help {

KeptSurface::KeptSurface(QWidget *parent) : QWidget(parent)
{
    // Every pixel is painted from the kept bitmap: nothing behind it needs drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void KeptSurface::blockCopy(const QImage &frame)
{
    if (m_kept.size() != frame.size() || m_kept.format() != frame.format()) {
        m_kept = frame.copy();
    } else {
        QPainter painter(&m_kept);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, frame);
    }
    update();
}

void KeptSurface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_kept.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(QRectF(rect()), m_kept);
}

} // namespace Help
