#pragma once

// The design's general module: what every screen shares for the whole run. Its asset folders are
// the namespace Mappen of Folders.h, included here so that one include brings the whole module.
#include "toolkit/core/Folders.h"
#include "toolkit/core/Instellingen.h"

#include <QString>

namespace Algemeen {

// The child's name exactly as typed at the start ("vriendje" when nothing was typed). Written by
// the start sequence, read by the goodbye screen.
inline QString SpelerNaam;

// True while the current question may be answered. One flag for both exercise screens and the
// settings panel: answer clicks and countdown ticks do nothing while it is false.
inline bool AntwoordToegelaten = false;

// How the child chooses for the whole run: the mouse and keys, or one or two switches. Set from
// the configuration file and the command line before the first screen.
inline Instellingen::Schakelspel Schakelspel;

// The classroom: the program goes on with the next child after the goodbye, and a child cannot
// leave it. Set before the first screen.
inline bool Klas = false;
// The exercise, 1 or 2, that opens after the name is asked; 0 for the menu alone.
inline int StartOefening = 0;

} // namespace Algemeen
