#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the editor takes from the child's program: how its question lines are checked, and the
// command that plays a set. Both live here, behind these few declarations, so that the editor
// follows the program when either changes.
namespace Vragenmaker {

struct Probleem
{
    int regel = 0; // 1-based; 0 for the file as a whole
    int veld = -1; // field index; -1 for the line as a whole
    bool fout = true; // an error, else a notice
    QString tekst; // plain Dutch
};

// The lines of question file `bestand` of exercise `oefening` (1 or 2), as text, checked as a
// series reads them; pictures may come from below `afbeeldingsMappen`, first one first.
QList<Probleem> controleer(int oefening, const QString &bestand, const QStringList &regels,
                           const QStringList &afbeeldingsMappen);

// A problem that means the right answer of its question could never be picked: such a file is
// not saved.
bool onkiesbaar(int oefening, const Probleem &probleem);

// How many questions an exercise needs before a series can be played on it.
constexpr int NodigeVragen = 23;

struct Opdracht
{
    QString programma;
    QStringList argumenten;
};

// The child's program started on the set in folder `set`.
Opdracht uitproberen(const QString &set);

} // namespace Vragenmaker
