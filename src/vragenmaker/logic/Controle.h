#pragma once

#include "exercises/logic/Vragencontrole.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the editor takes from the child's program: how its question lines are checked, and the
// command that plays a set.
namespace Vragenmaker {

using Probleem = Oefeningen::Probleem;

// The rows of question file `bestand` of exercise `oefening` (1 or 2), as text, checked by the
// child's program's own check, pictures looked up as for a file of set `map`: below the set, then
// below the application folder. The texts start with a capital, to stand on their own on a row;
// a file with too few lines is told by the window itself, so that problem concerns the file as a
// whole (line 0) rather than a row that does not exist.
QList<Probleem> controleerRijen(int oefening, const QString &bestand, const QStringList &regels,
                                const QString &map, const Oefeningen::Beeldkeurder &keurder = {});

// A problem that keeps its file from being saved: the right answer of its question could never be
// picked, or a name or picture the child would see is empty (a question added with too few wrong
// answers to propose starts so).
bool onkiesbaar(int oefening, const Probleem &probleem);
// Why such a problem keeps the file from being saved, to follow "op regel 5": "kan het juiste
// antwoord nooit gekozen worden", or "is een veld leeg".
QString waaromNietOpgeslagen(const Probleem &probleem);

// How many questions an exercise needs before a series can be played on it: a series chooses
// from the first lines only.
constexpr int NodigeVragen = Oefeningen::LaatsteRegel;

struct Opdracht
{
    QString programma;
    QStringList argumenten;
};

// The child's program started on the set in folder `set`.
Opdracht uitproberen(const QString &set);

} // namespace Vragenmaker
