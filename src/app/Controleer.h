#pragma once

#include "exercises/logic/Vragencontrole.h"

#include <QTextStream>

// Checking the question files for the teacher who writes them, without a window.
namespace App {

// Checks Data/tumbelo1.txt and Data/tumbelo2.txt, each found as the exercises find it (the same
// lookup, each file on its own), with its pictures looked up as the exercises look them up. Writes
// for each file where it was found and where its pictures come from, one line per problem and one
// summary per file; a file that is not taken from the set given with --vragen is said to come from
// elsewhere; how many of its names have a recorded voice, when any has, and a remark for a voice
// that cannot be played. Returns 1 when there is an error, else 0.
int controleer(QTextStream &uit, const Oefeningen::Beeldkeurder &keurder);

// What keeps the set given with --vragen from being checked: it is not there, is no folder, or
// holds neither question file. In Dutch, saying what was looked for; empty when the set holds at
// least one of the two files (or no set was given).
QString vragensetFout();

} // namespace App
