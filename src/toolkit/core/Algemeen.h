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

// The run's settings as the defaults, the system-wide and the user's configuration files and the
// command line gave them, with what the school locked and where each came from (see
// Instellingen.h). Set by the command line's reading before the first screen; read-only after.
// Among them, for what the program does with them:
//  - klas: classroom mode, child after child;
//  - oefening: 1 or 2 to open that exercise straight after the name, 0 for the menu;
//  - resultaten, resultatenMap: whether and where each child's results are kept;
//  - vast / isVast(name): what the settings panel and the tool strip must not let change.
inline Instellingen::Configuratie Configuratie;

// How the child chooses for the whole run: the mouse and keys, or one or two switches. Held in
// the run's settings, named on its own for the many screens that ask.
inline Instellingen::Schakelspel &Schakelspel = Configuratie.schakelspel;

} // namespace Algemeen
