/*
 * Fills one box from the painter's origin downwards; at scale 1.5 it covers 1275 x 870 and paints
 * nothing beyond.
 */
#include "Gradient.h"

#include <QLinearGradient>
#include <QPainter>

void paintMenuGradient(QPainter &painter, double scale)
{
    const QRectF box(0, 0, 850 * scale, 580 * scale);
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, QColor(138, 185, 242));
    gradient.setColorAt(1, QColor(224, 244, 252));
    painter.fillRect(box, gradient);
}
