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

// Where every asset file lies. Tunes and question files follow the current directory; pictures,
// sound effects and the help text follow the application folder.
namespace Mappen {

QString beeld(const QString &naam);
QString effect(const QString &naam);
QString deuntje(const QString &naam);
QString vragen(int oefening);
QString help();

// The folders the question files' pictures are looked for below, in this order.
QStringList afbeeldingMappen();

// A picture path from line `regel` of question file `bestand`, resolved below `map` (the
// application folder when not given). Backslashes become "/". A path that would leave the folder
// ("..", a drive or network name, a link pointing outside) throws Toolkit::Error; it is never
// opened.
QString vraagAfbeelding(const QString &veld, const QString &bestand, int regel);
QString vraagAfbeelding(const QString &veld, const QString &bestand, int regel, const QString &map);

} // namespace Mappen
