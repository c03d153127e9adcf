#pragma once

#include "toolkit/core/TextFile.h"

#include <QString>
#include <QStringList>

// The shape of a question file, Data/tumbelo1.txt or Data/tumbelo2.txt, as the game, the check and
// the editor all take it: one question a line, six fields separated by "|".
//
//   exercise 1: picture | right name | answer 1 | answer 2 | answer 3 | answer 4
//   exercise 2: name | picture 1 | picture 2 | picture 3 | picture 4 | number of the right one
//
// Pieces after the sixth field are kept but never used.
namespace Oefeningen {

// Only lines 1 to 23 are ever chosen, so a series needs 23 questions.
constexpr int LaatsteRegel = 23;

// A question file is a few kilobytes; a larger one is read no further than this.
constexpr qint64 GrootsteBestand = 1 << 20;

constexpr int AantalVelden = 6;
constexpr int AantalAntwoorden = 4;

// Exercise 1's picture.
constexpr int AfbeeldingVeld = 0;
// Exercise 2's number of the right picture, "1" to "4".
constexpr int NummerVeld = 5;

// The name: exercise 1's right answer, exercise 2's word.
constexpr int naamVeld(int oefening)
{
    return oefening == 1 ? 1 : 0;
}

// Where answer k (0 to 3) stands: exercise 1 a name, exercise 2 a picture.
constexpr int antwoordVeld(int oefening, int k)
{
    return (oefening == 1 ? 2 : 1) + k;
}

// The field that tells which answer is right: exercise 1's name, exercise 2's number.
constexpr int juistVeld(int oefening)
{
    return oefening == 1 ? naamVeld(1) : NummerVeld;
}

// A line's fields: split at every "|", nothing trimmed, quoted or escaped.
QStringList splitsVelden(const QString &regel);

// The question file at `pad`, read and decoded as every text file from outside is
// (Toolkit::readTextFile), no further than GrootsteBestand: Windows-1252 or UTF-8, judged by the
// whole file. Throws Toolkit::Error when the file is missing or cannot be read, and when it is no
// text (saved as UTF-16, or holding NUL bytes).
Toolkit::TextFile leesBestand(const QString &pad);

// A piece of a file quoted in a message, cut short when it is long, its control characters made
// visible (Toolkit::printable).
QString citaat(const QString &tekst);

} // namespace Oefeningen
