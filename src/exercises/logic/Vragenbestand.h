#pragma once

#include "toolkit/core/TextFile.h"

#include <QString>
#include <QStringList>

#include <array>

// The question files Data/tumbelo1.txt and Data/tumbelo2.txt: one question a line, six fields
// separated by "|". Every fault in the line that is read throws Toolkit::Error naming the file,
// the line number and what is wrong; lines that are never chosen are never checked.
namespace Oefeningen {

// Only lines 1 to 23 are ever chosen.
constexpr int LaatsteRegel = 23;

// A question file is a few kilobytes; a larger one is read no further than this.
constexpr qint64 GrootsteBestand = 1 << 20;

// The question file at `pad`, read and decoded as every text file from outside is
// (Toolkit::readTextFile): Windows-1252 or UTF-8, judged by the whole file. Throws Toolkit::Error
// when the file is missing or cannot be read, and when it is no text (saved as UTF-16, or holding
// NUL bytes).
Toolkit::TextFile leesBestand(const QString &pad);

// A line's fields: split at every "|", nothing trimmed, quoted or escaped.
QStringList splitsVelden(const QString &regel);

// Line `regelNr` (1-based) of the file at `pad`, split into its fields (pieces after the sixth are
// kept but never used). Throws when the file cannot be read, the line is missing or it holds
// fewer than six fields.
QStringList leesVelden(const QString &pad, int regelNr);

// A line of exercise 1: which fruit is this.
struct Vraag1
{
    QString afbeelding; // field 0 resolved below the file's set or the application folder
    QString veldAfbeelding; // field 0 as written, for messages
    QString oplossing; // field 1, the right name
    std::array<QString, 4> antwoorden; // fields 2 to 5
};

// A line of exercise 2: which picture belongs to the word.
struct Vraag2
{
    QString naam; // field 0
    std::array<QString, 4> afbeeldingen; // fields 1 to 4 resolved as above
    std::array<QString, 4> veldAfbeeldingen; // fields 1 to 4 as written
    QString antwoord; // field 5: "1" to "4"
};

// Read and checked as keurRegel checks a line (Vragencontrole.h), throwing its first error: the
// pictures lie inside the file's set or the application folder and exist, exercise 1's right
// answer is one of the four, and exercise 2's field 5 names one of the four pictures.
Vraag1 leesVraag1(const QString &pad, int regelNr);
Vraag2 leesVraag2(const QString &pad, int regelNr);

// A piece of a file quoted in a message, cut short when it is long, its control characters made
// visible (Toolkit::printable).
QString citaat(const QString &tekst);

} // namespace Oefeningen
