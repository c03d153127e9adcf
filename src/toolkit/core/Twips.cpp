/*
 * Converts between design twips and window pixels, using the scale from fitScale() as the common
 * factor.
 */
#include "Twips.h"

#include <algorithm>
#include <cmath>

namespace Toolkit::Twips {

double fitScale(QSize windowPixels, QSize designTwips)
{
    if (designTwips.isEmpty() || windowPixels.isEmpty())
        return 1.0;
    const double sx = windowPixels.width() * double(perPixel) / designTwips.width();
    const double sy = windowPixels.height() * double(perPixel) / designTwips.height();
    // The smaller ratio keeps the whole design inside the window in both directions.
    return std::min(sx, sy);
}

int toPixels(int twips, double scale)
{
    return int(std::lround(twips * scale / perPixel));
}

QRect toPixels(const QRect &twips, double scale)
{
    // Edges are rounded, not the width and height, so rectangles that share an edge in twips still
    // meet without a gap.
    const int left = toPixels(twips.x(), scale);
    const int top = toPixels(twips.y(), scale);
    const int right = toPixels(twips.x() + twips.width(), scale);
    const int bottom = toPixels(twips.y() + twips.height(), scale);
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

double toTwips(double pixels, double scale)
{
    return scale > 0 ? pixels * perPixel / scale : 0.0;
}

int fontPixels(double points, double scale)
{
    // 12 points at scale 1 give 16 pixels; tiny results are held at 1.
    return std::max(1, int(std::lround(points * 96.0 / 72.0 * scale)));
}

} // namespace Toolkit::Twips
