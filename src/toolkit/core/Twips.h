#pragma once

#include <QRect>
#include <QSize>

// Screens are designed in twips: 1440 to the inch, 15 to a pixel at 96 dpi.
namespace Toolkit::Twips {

constexpr int perPixel = 15;

// Every maximised screen is designed inside this area; it is scaled uniformly to fill the window.
constexpr QSize designArea {12000, 8400};

constexpr QSize toPixelSize(QSize twips)
{
    return {twips.width() / perPixel, twips.height() / perPixel};
}

// The largest uniform scale at which the design area still fits the window.
double fitScale(QSize windowPixels, QSize designTwips = designArea);

// Edges are rounded, not sizes, so controls that touch in the design still touch when scaled.
QRect toPixels(const QRect &twips, double scale);
int toPixels(int twips, double scale);
double toTwips(double pixels, double scale);

// A point size drawn at 96 dpi, scaled.
int fontPixels(double points, double scale);

} // namespace Toolkit::Twips
