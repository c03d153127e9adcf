#pragma once

#include "Vraagregel.h"

#include <QString>
#include <QStringList>

#include <array>

// The question files as the exercise screens read them, a line at a time (their shape:
// Vraagregel.h). Every fault in the line that is read throws Toolkit::Error naming the file,
// the line number and what is wrong; lines that are never chosen are never checked.
namespace Oefeningen {

// A line of exercise 1: which fruit is this.
struct Vraag1
{
    QString afbeelding; // field 0 resolved below the file's set or the application folder
    QString veldAfbeelding; // field 0 as written, for messages
    QString oplossing; // field 1, the right name
    std::array<QString, AantalAntwoorden> antwoorden; // fields 2 to 5
};

// A line of exercise 2: which picture belongs to the word.
struct Vraag2
{
    QString naam; // field 0
    std::array<QString, AantalAntwoorden> afbeeldingen; // fields 1 to 4 resolved as above
    std::array<QString, AantalAntwoorden> veldAfbeeldingen; // fields 1 to 4 as written
    QString antwoord; // field 5: "1" to "4"
};

// Read and checked as keurRegel checks a line (Vragencontrole.h), throwing its first error: the
// pictures lie inside the file's set or the application folder and exist, exercise 1's right
// answer is one of the four, and exercise 2's field 5 names one of the four pictures.
Vraag1 leesVraag1(const QString &pad, int regelNr);
Vraag2 leesVraag2(const QString &pad, int regelNr);

} // namespace Oefeningen
