#pragma once

#include <QString>
#include <QStringList>

namespace Toolkit {

// The folder that holds the program's Beeld, Geluid and Data, without a closing separator:
// beside the executable in the build tree, the installed data folder otherwise.
QString applicationFolder();
void setApplicationFolder(const QString &folder);

// The process's current directory, without a closing separator.
QString currentDirectory();

// base + "/" + relative, looked up component by component: the exact name first, then a
// case-insensitive match (question data made on Windows may differ in letter case). Returns the
// exact join when nothing matches, so that the caller reports the name it was given.
QString findPath(const QString &base, const QString &relative);

} // namespace Toolkit

// Where every asset file lies. Pictures, sound effects and the help text lie below the
// application folder. Tunes are looked for below the current directory, then below the
// application folder. Question files come from a question set: a folder with Data/tumbelo1.txt
// and Data/tumbelo2.txt below it and, usually, pictures of its own.
namespace Mappen {

QString beeld(const QString &naam);
QString effect(const QString &naam);
QString help();

// A file looked for in several folders: the path found and the folder that held it.
struct Vindplaats
{
    // The path of the file; when no folder holds it, its path below the first folder looked in,
    // so that a message names the place where it belongs.
    QString bestand;
    // The folder it was found below, without a closing separator; empty when it was not found.
    QString map;

    bool gevonden() const { return !map.isEmpty(); }
};

// The tune Geluid/<naam>: below the current directory, then below the application folder.
Vindplaats zoekDeuntje(const QString &naam);
QString deuntje(const QString &naam);

// The question set given on the command line (--vragen MAP); empty for none. Made absolute
// against the current directory when it is set.
void setVragenMap(const QString &map);
QString vragenMap();

// The user's own question set: "tumbelo" in the user's data folder (~/.local/share/tumbelo).
QString eigenVragenMap();

// The folders a question file is looked for in, first to last: the set given with --vragen, the
// current directory, the user's own set, the application folder. A folder named twice counts
// once.
QStringList vragenMappen();

// A file of a question set ("Data/tumbelo1.txt") from the first folder of vragenMappen() that
// holds it. Each file is looked up on its own: a set may hold only one of the two.
Vindplaats zoekInVragenMappen(const QString &relatief);
// Data/tumbelo<oefening>.txt, looked up as above.
Vindplaats zoekVragen(int oefening);
QString vragen(int oefening);

// The set a question file belongs to: the folder above the Data folder that holds it. Empty when
// the file does not lie in a folder named Data.
QString vragenMapVan(const QString &bestand);

// The folders the pictures of a question file from set `map` are looked for below, first to
// last: the set, then the application folder. An empty `map` leaves only the application folder,
// and so does a set at the top of the disk, which would make the whole disk a picture folder.
QStringList afbeeldingMappen(const QString &map);

// A picture path from line `regel` of question file `bestand`, looked up below the folders of
// afbeeldingMappen(map) in order. Backslashes become "/". A path that would leave them all ("..",
// a drive or network name, a link pointing elsewhere) throws Toolkit::Error; it is never opened.
// When no folder holds the picture, its path below the first is returned.
QString vraagAfbeelding(const QString &veld, const QString &map, const QString &bestand, int regel);
// The same with the set that `bestand` lies in (vragenMapVan).
QString vraagAfbeelding(const QString &veld, const QString &bestand, int regel);

// A file name made from a fruit's name: lower case ASCII letters, digits and "-", without
// accents; never empty and never a name Windows reserves. Imported pictures and recorded voices
// are named by it.
QString veiligeNaam(const QString &naam);

// The recorded voice of a fruit's name: Stem/<veiligeNaam>.wav, relative to a set's folder or the
// application folder.
QString stemBestand(const QString &naam);
// The files a name's voice is looked for in, first to last: Stem/ below each folder of
// afbeeldingMappen(map).
QStringList stemPaden(const QString &naam, const QString &map);

} // namespace Mappen
