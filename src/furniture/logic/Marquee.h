#pragma once

#include <QString>

// The title bar as a marquee: 30 blanks and the designed caption, rotated left one character a
// tick.
class Marquee
{
public:
    void setUp(const QString &caption) { TitelTekst = QString(30, QLatin1Char(' ')) + caption; }

    const QString &tick()
    {
        if (!TitelTekst.isEmpty())
            TitelTekst = TitelTekst.mid(1) + TitelTekst.front();
        return TitelTekst;
    }

    QString TitelTekst;
};
