#pragma once

#include <QSize>
#include <QString>

namespace Toolkit {
class Picture;
}

// The big pictures behind the menu and the exercise screens, all from the Beeld folder.
namespace Backdrop {

// An exercise screen's set-up: reseeds, draws a landscape 1 to 12 into img01, fruit.gif into
// img02, and shows the landscape. Returns the landscape's number (LandschapNr).
int setUpExercise(Toolkit::Picture *img01, Toolkit::Picture *img02);

// The menu's set-up: fruit3.gif and fruit2.gif.
void setUpMenu(Toolkit::Picture *img01, Toolkit::Picture *img02);
// Starts reading the menu's two pictures at the sizes their boxes will have (device pixels), so
// that its set-up finds them read.
void prepareMenu(QSize img01, QSize img02);

// Loads Beeld/<naam> into a picture; a missing or broken file is reported once per run and the
// screen goes on without it.
void load(Toolkit::Picture *picture, const QString &naam);

} // namespace Backdrop
