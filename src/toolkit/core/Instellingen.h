#pragma once

#include <QString>
#include <QStringList>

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

// How a child chooses: with the mouse and keys, or with one or two switches.
enum class Schakelaar { Geen = 0, Een = 1, Twee = 2 };

// Switch play as set: which way, how long the ring rests on each choice, and the two thresholds
// of a switch's quirks.
struct Schakelspel
{
    Schakelaar schakelaar = Schakelaar::Geen;
    int scantijdMs = 2000; // 0.5 to 10 s
    int stuiterMs = 50; // a press shorter than this is contact bounce
    int dubbelMs = 300; // a second press this soon after the first is ignored
};

// Each reader takes the text of a setting (`schakelaar`, `scantijd`, `drempel`) and sets its part
// of `spel`; for a text it cannot take it leaves `spel` as it was and gives the reason, in Dutch,
// to put after the setting's name.
QString leesSchakelaar(const QString &tekst, Schakelspel &spel);
QString leesScantijd(const QString &tekst, Schakelspel &spel);
QString leesDrempel(const QString &tekst, Schakelspel &spel);

// Switch play as the configuration file sets it; for each setting it cannot take, a line in
// Dutch naming the file and the setting goes to `waarschuwingen`, and the default holds.
Schakelspel schakelspel(QStringList &waarschuwingen);

} // namespace Instellingen
