/*
 * Loads the decorative pictures of the exercise screens and the menu. Both set-ups go through
 * load, which turns a failed file into an empty picture and one report per file, so a missing
 * backdrop does not stop play.
 */
#include "Backdrop.h"

#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/core/Error.h"
#include "toolkit/core/Folders.h"
#include "toolkit/core/ForTests.h"
#include "toolkit/core/Random.h"

#include <QSet>

namespace Backdrop {

namespace {

// The pictures whose fault was told already this run.
QSet<QString> &told()
{
    static QSet<QString> files = [] {
        // Registered once, on first use. The inner told() runs only at a reset, when the set
        // already exists.
        Toolkit::undoOnResetForTests([] { told().clear(); });
        return QSet<QString>();
    }();
    return files;
}

} // namespace

void load(Toolkit::Picture *picture, const QString &naam)
{
    try {
        picture->loadPicture(Mappen::beeld(naam));
    } catch (const Toolkit::Error &error) {
        // A backdrop is decoration: say once what is missing, then play on without it.
        picture->clearPicture();
        if (!told().contains(error.file())) {
            // Noted before reporting, so that another load during the report stays silent.
            told().insert(error.file());
            Toolkit::reportError(error, picture->window());
        }
    }
}

int setUpExercise(Toolkit::Picture *img01, Toolkit::Picture *img02)
{
    Toolkit::randomize();
    const int LandschapNr = Toolkit::rndInt(12, 1);
    // A draw of 7 loads landschap7.jpg.
    load(img01, QStringLiteral("landschap%1.jpg").arg(LandschapNr));
    load(img02, QStringLiteral("fruit.gif"));
    img02->hide();
    img01->show();
    return LandschapNr;
}

void setUpMenu(Toolkit::Picture *img01, Toolkit::Picture *img02)
{
    load(img01, QStringLiteral("fruit3.gif"));
    load(img02, QStringLiteral("fruit2.gif"));
}

void prepareMenu(QSize img01, QSize img02)
{
    // Has to name the same files as setUpMenu, or the preparation is wasted.
    Toolkit::preparePicture(Mappen::beeld(QStringLiteral("fruit3.gif")), img01);
    Toolkit::preparePicture(Mappen::beeld(QStringLiteral("fruit2.gif")), img02);
}

} // namespace Backdrop
