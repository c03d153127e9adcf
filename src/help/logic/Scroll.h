#pragma once

#include <QList>

// The arithmetic of the help scroller, free of any window. It works in the pixels of a 96 dpi
// screen (15 twips to a pixel); at other scales the window draws the same picture enlarged.
namespace Help {

// The frame: 8415 x 4215 twips.
constexpr int frameWidthTwips = 8415;
constexpr int frameHeightTwips = 4215;
constexpr int twipsPerPixel = 15;
constexpr int frameWidth = frameWidthTwips / twipsPerPixel; // 561
constexpr int frameHeight = frameHeightTwips / twipsPerPixel; // 281

// The font's 12 points taken as pixels, plus 6.
constexpr int lineSpacing = 18;
// The last line this far above the top edge starts the text again from below.
constexpr int restartAbove = -25;

struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
int roundHalfEven(double value);

// The colour of a line whose top is at y: white low in the frame, bluer as it rises, black near
// the top edge.
Rgb lineColour(double y);

// The top of line i (counted from 1) when the text block is shifted by `verschuiving`.
constexpr int lineTop(int i, int verschuiving)
{
    return lineSpacing * i + verschuiving;
}

// The text starts again once its last line has risen past restartAbove; an empty text never does.
constexpr bool restartDue(int aantalRegels, int verschuiving)
{
    return aantalRegels > 0 && lineTop(aantalRegels, verschuiving) < restartAbove;
}

// The left edge of a centred text; negative for a text wider than the frame, which is then cut
// on both sides.
constexpr double centredLeft(double frameWidth, double textWidth)
{
    return frameWidth / 2 - textWidth / 2;
}

// Lines first..last (counted from 1) whose tops lie in [top, bottom); empty when first > last.
struct LineRange
{
    int first = 1;
    int last = 0;
    bool isEmpty() const { return first > last; }
};
LineRange linesWithTopIn(int aantalRegels, int verschuiving, int top, int bottom);

// One band of the background gradient: a filled rectangle from (-1, y - 1) to (width, y + 5) in
// twips, in the colour red 0, green 0, `blue`.
struct Band
{
    int y = 0;
    int blue = 0;
    friend bool operator==(const Band &, const Band &) = default;
};

// The bands from the top (bright blue) to the bottom (black) of a surface `heightTwips` high.
// Blue falls in single precision, as the drawing always did, so the bands match it exactly.
QList<Band> gradientBands(int heightTwips);

} // namespace Help
