/*
 * Works out which lines are in view, their colour by height and the gradient behind them. Both
 * colour calculations round through roundHalfEven. No function keeps state between calls.
 */
#include "Scroll.h"

#include <algorithm>
#include <cmath>

namespace Help {

namespace {

// Division rounding towards minus infinity, also for negative numerators.
int floorDiv(int a, int b)
{
    const int q = a / b;
    // Division truncates towards zero: -7 / 18 gives 0, corrected here to -1.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int ceilDiv(int a, int b)
{
    return -floorDiv(-a, b);
}

} // namespace

int roundHalfEven(double value)
{
    const double floor = std::floor(value);
    const double fraction = value - floor;
    double rounded = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0))
        rounded = floor + 1.0;
    return int(rounded);
}

Rgb lineColour(double y)
{
    if (y >= 245)
        return {255, 255, 255};
    if (y <= 30)
        return {0, 0, 0};
    // Red and green reach 255 at y 235; the cap holds them there up to 244.
    const int redGreen = std::min(255, roundHalfEven(255.0 / 235.0 * y));
    const int blue = std::min(255, roundHalfEven(255.0 / 25.0 * y));
    return {redGreen, redGreen, blue};
}

LineRange linesWithTopIn(int aantalRegels, int verschuiving, int top, int bottom)
{
    // lineTop(i) = 18 i + verschuiving lies in [top, bottom).
    const int first = std::max(1, ceilDiv(top - verschuiving, lineSpacing));
    // The - 1 keeps bottom exclusive: shift 281 and bottom 283 give last 0, an empty range.
    const int last = std::min(aantalRegels, floorDiv(bottom - 1 - verschuiving, lineSpacing));
    return {first, last};
}

QList<Band> gradientBands(int heightTwips)
{
    QList<Band> bands;
    if (heightTwips < 0)
        return bands;
    float blue = 255.0f;
    // Falls 255 over height / 5 steps; height 0 avoids the division and yields one band.
    const float step = heightTwips > 0 ? float(-1275.0 / heightTwips) : 0.0f;
    bands.reserve(heightTwips / 5 + 1);
    for (int y = 0; y <= heightTwips; y += 5) {
        bands.append({y, std::clamp(roundHalfEven(blue), 0, 255)});
        blue += step;
    }
    return bands;
}

} // namespace Help
