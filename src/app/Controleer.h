#pragma once

#include "exercises/logic/Vragencontrole.h"

#include <QTextStream>

#include <optional>

// What the program does from the command line without a window: checking the question files for
// the teacher who writes them, its help and its version.
namespace App {

// Handles --controleer, --help and --version, and returns the exit status; returns nothing when
// none of them is given, and the program starts as a game. Needs no display: no window, no sound.
std::optional<int> zonderVenster(int argc, char **argv);

// Checks Data/tumbelo1.txt and Data/tumbelo2.txt, found as the exercises find them, with their
// pictures, and writes which files it checked, one line per problem and one summary per file.
// Returns 1 when there is an error, else 0.
int controleer(QTextStream &uit, const Oefeningen::Beeldkeurder &keurder);

// Judges a picture with the toolkit's picture reader, the one the screens load it with.
Oefeningen::Beeldkeuring keurAfbeelding(const QString &pad);

} // namespace App
