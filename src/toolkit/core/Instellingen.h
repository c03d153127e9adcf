#pragma once

#include <QString>

// What a parent or a teacher sets for the program in the user's configuration file: tumbelo.conf
// in the folder tumbelo of the XDG configuration folder (~/.config/tumbelo/tumbelo.conf), an INI
// file whose settings stand in the group [algemeen]:
//
//     [algemeen]
//     soundfont=/usr/share/sounds/sf2/FluidR3_GM.sf2
//
// Read when asked, on whatever thread asks. A setting that is not there reads as empty.
namespace Instellingen {

// The user's configuration file, whether it exists or not.
QString bestand();

// [algemeen] soundfont: the SoundFont the music plays with instead of the program's own.
QString soundFont();

} // namespace Instellingen
