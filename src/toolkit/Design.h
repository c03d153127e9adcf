#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <optional>

namespace Toolkit {

// A font as a design gives it: family, points (fractions such as 15.75 occur), bold, underline.
struct Font
{
    QString family = QStringLiteral("MS Sans Serif");
    double points = 8.25;
    bool bold = false;
    bool underline = false;

    // The designs name Arial and MS Sans Serif; Liberation Sans has Arial's metrics, so
    // fixed-size labels fit as designed.
    QFont at(double scale) const;
};

inline Font arial(double points, bool bold = false)
{
    return {QStringLiteral("Arial"), points, bold, false};
}

// One row of a design table, beyond the control's name and place: built fluently,
// Style().setText("Starten").setFont(arial(18)).face(0, 255, 0).
struct Style
{
    QString text;
    std::optional<Font> font;
    std::optional<QColor> foreground;
    std::optional<QColor> background; // a button's face, a frame's ground; labels are transparent
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool visible = true;
    bool enabled = true;
    bool wrap = false;
    bool autoSize = false; // a label sized to its text
    bool border = false; // an image's thin single line, a shape's outline
    bool handPointer = false;
    QString toolTip;
    QString tag;
    QString picture; // a resource or file path

    Style &setText(QString t)
    {
        text = std::move(t);
        return *this;
    }
    Style &setFont(Font f)
    {
        font = std::move(f);
        return *this;
    }
    Style &colour(int r, int g, int b)
    {
        foreground = QColor(r, g, b);
        return *this;
    }
    Style &colour(const QColor &c)
    {
        foreground = c;
        return *this;
    }
    Style &face(int r, int g, int b)
    {
        background = QColor(r, g, b);
        return *this;
    }
    Style &centred()
    {
        alignment = Qt::AlignHCenter | Qt::AlignTop;
        return *this;
    }
    Style &right()
    {
        alignment = Qt::AlignRight | Qt::AlignTop;
        return *this;
    }
    Style &hidden()
    {
        visible = false;
        return *this;
    }
    Style &disabled()
    {
        enabled = false;
        return *this;
    }
    Style &wrapping()
    {
        wrap = true;
        return *this;
    }
    Style &sizedToText()
    {
        autoSize = true;
        return *this;
    }
    Style &bordered()
    {
        border = true;
        return *this;
    }
    Style &hand()
    {
        handPointer = true;
        return *this;
    }
    Style &tip(QString t)
    {
        toolTip = std::move(t);
        return *this;
    }
    Style &withTag(QString t)
    {
        tag = std::move(t);
        return *this;
    }
    Style &withPicture(QString p)
    {
        picture = std::move(p);
        return *this;
    }
};

// Shorthand for a place and size in twips: {left, top, width, height}.
using TwipsRect = QRect;

} // namespace Toolkit
