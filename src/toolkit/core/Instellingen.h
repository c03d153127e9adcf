#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <span>

// What a school, a parent or a teacher sets for the program. Settings come from four places,
// each later one winning:
//
//  1. the program's own defaults (the member initialisers of Configuratie below);
//  2. the system-wide file tumbelo/tumbelo.conf in the first folder of XDG_CONFIG_DIRS that has
//     one (/etc/xdg/tumbelo/tumbelo.conf), laid down once for every account;
//  3. the user's file tumbelo/tumbelo.conf in XDG_CONFIG_HOME (~/.config/tumbelo/tumbelo.conf);
//  4. the command line.
//
// Both files are INI files with their settings in the group [algemeen]; on and off are written
// aan and uit:
//
//     [algemeen]
//     voorlezen=uit
//     deuntje=3
//
// A setting in the system file's group [vast] (the same names) is locked: the user's file, the
// command line and the settings panel cannot change it.
//
// Read when asked, on whatever thread asks.
namespace Instellingen {

// The user's configuration file, whether it exists or not.
QString bestand();
// The system-wide configuration file: the first that exists in the folders of XDG_CONFIG_DIRS,
// or where it would be in the first of them.
QString systeemBestand();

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

// Everything the program takes from the four places, once they are read; what the program does
// without any setting is what a default-made Configuratie holds.
struct Configuratie
{
    QString vragen; // the question set looked in first (as --vragen); empty: none
    bool voorlezen = true; // reading aloud at the start
    bool aftellen = true; // the ten-second countdown at the start (switch play starts it off)
    bool muziek = true; // the music plays at the start
    int deuntje = 8; // the tune the music starts with: 1 to 8, 8 being the start tune
    Schakelspel schakelspel; // how the child chooses
    bool klas = false; // classroom mode: child after child, no way out for a child
    // An exercise opened straight after the name: 1 or 2, 0 for the menu as usual. Only from the
    // command line (--oefening); no file sets it.
    int oefening = 0;
    bool resultaten = false; // whether each child's results are kept
    QString resultatenMap; // where results are kept; empty: the program's own choice
    QString soundFont; // the SoundFont the music plays with instead of the program's own

    // The settings the system file's [vast] locks, by name.
    QSet<QString> vast;
    // Where each setting's value came from, by name: a file's path or "opdrachtregel"; a setting
    // that is not here has its default.
    QHash<QString, QString> herkomst;

    bool isVast(const QString &naam) const { return vast.contains(naam); }
};

// One setting: its name in the files, how its text is read into a Configuratie (the reason in
// Dutch when it cannot be, leaving the Configuratie as it was), how its value is written, and
// what it does.
struct Sleutel
{
    const char *naam;
    QString (*lees)(const QString &tekst, Configuratie &configuratie);
    QString (*toon)(const Configuratie &configuratie);
    const char *beschrijving;
};

// Every setting the files know, in the order --instellingen shows them.
std::span<const Sleutel> sleutels();
// The setting of that name, or nullptr.
const Sleutel *sleutel(const QString &naam);

// The defaults, then the system file, then the user's file. For each setting that cannot be
// taken (an unknown name, a bad value, a locked one the user's file changes) and each file that
// cannot be read, a line in Dutch naming the file goes to `waarschuwingen`; the value below it
// holds.
Configuratie lees(QStringList &waarschuwingen);

// Every setting with its value and where that came from, one line each, as --instellingen
// prints them.
QString overzicht(const Configuratie &configuratie);

} // namespace Instellingen
