/*
 * Reads and changes the fields of one question line, without state of its own: each change works
 * on a copy and returns it. Exercise 1 marks the right answer by its being equal to the name,
 * exercise 2 by a number from 1 to 4. The changes to name and place therefore keep that mark in
 * step, and plaats reads it back.
 */
#include "Vraag.h"

#include "exercises/logic/Vraagregel.h"

namespace Vragenmaker::Vraag {

using Oefeningen::AantalAntwoorden;
using Oefeningen::antwoordVeld;
using Oefeningen::naamVeld;

QStringList aangevuld(QStringList velden)
{
    while (velden.size() < Oefeningen::AantalVelden)
        velden.append(QString());
    return velden;
}

// Gives -1 for a line of fewer than six fields, so the changes below fill up the line before
// asking. In exercise 1 the comparison is exact, and the first of two equal answers wins.
int plaats(int oefening, const QStringList &velden)
{
    if (velden.size() < Oefeningen::AantalVelden)
        return -1;
    if (oefening == 1) {
        for (int k = 0; k < AantalAntwoorden; ++k)
            if (velden.at(antwoordVeld(1, k)) == velden.at(naamVeld(1)))
                return k;
        return -1;
    }
    const QString &nummer = velden.at(Oefeningen::NummerVeld);
    // "3" gives 2, while "0", "5", "12" and " 3" give -1.
    return nummer.size() == 1 && nummer >= QLatin1String("1") && nummer <= QLatin1String("4")
                   ? nummer.at(0).unicode() - '1'
                   : -1;
}

QString naam(int oefening, const QStringList &velden)
{
    return velden.value(naamVeld(oefening));
}

QString afbeelding(int oefening, const QStringList &velden)
{
    if (oefening == 1)
        return velden.value(Oefeningen::AfbeeldingVeld);
    // Without a valid number the first picture stands in for the right one.
    return velden.value(antwoordVeld(2, qMax(0, plaats(2, velden))));
}

QString antwoord(int oefening, const QStringList &velden, int k)
{
    return velden.value(antwoordVeld(oefening, k));
}

QStringList metNaam(int oefening, QStringList velden, const QString &naam)
{
    velden = aangevuld(velden);
    // Asked before the name changes: afterwards the old answer no longer equals the name and its
    // place would be lost.
    const int k = plaats(oefening, velden);
    velden[naamVeld(oefening)] = naam;
    if (oefening == 1 && k >= 0)
        velden[antwoordVeld(1, k)] = naam;
    return velden;
}

// With the name B, answers A B C D and k = 3 the result is A D C B. When no answer was right
// nothing is swapped: exercise 1 then overwrites answer k with the name, and exercise 2 just sets
// the number.
QStringList metPlaats(int oefening, QStringList velden, int k)
{
    velden = aangevuld(velden);
    const int oud = plaats(oefening, velden);
    if (oud >= 0)
        velden.swapItemsAt(antwoordVeld(oefening, oud), antwoordVeld(oefening, k));
    if (oefening == 1)
        velden[antwoordVeld(1, k)] = velden[naamVeld(1)];
    else
        velden[Oefeningen::NummerVeld] = QString::number(k + 1);
    return velden;
}

// The name and the number stay as they are. Replacing exercise 1's right answer can thus leave the
// line without one.
QStringList metAntwoord(int oefening, QStringList velden, int k, const QString &waarde)
{
    velden = aangevuld(velden);
    velden[antwoordVeld(oefening, k)] = waarde;
    return velden;
}

QStringList metAfbeelding(QStringList velden, const QString &veld)
{
    velden = aangevuld(velden);
    velden[Oefeningen::AfbeeldingVeld] = veld;
    return velden;
}

QStringList nieuw(int oefening, const QString &naam, const QString &afbeelding,
                  const Voorstel &voorstel)
{
    QStringList velden = aangevuld({});
    velden[naamVeld(oefening)] = naam;
    for (int k = 0; k < AantalAntwoorden; ++k)
        velden[antwoordVeld(oefening, k)] = voorstel.antwoorden.at(k);
    // Written after the proposal's answers, so the right place holds the given name or picture
    // whatever the proposal had there. plaats counts from 1: 3 means index 2 and the number "3".
    const int juist = antwoordVeld(oefening, voorstel.plaats - 1);
    if (oefening == 1) {
        velden[Oefeningen::AfbeeldingVeld] = afbeelding;
        velden[juist] = naam;
    } else {
        velden[juist] = afbeelding;
        velden[Oefeningen::NummerVeld] = QString::number(voorstel.plaats);
    }
    return velden;
}

// Replaces one character by one, so a Windows line break becomes two spaces.
QString schoon(QString tekst)
{
    tekst.replace(QLatin1Char('|'), QLatin1Char('/'));
    tekst.replace(QLatin1Char('\r'), QLatin1Char(' '));
    tekst.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return tekst;
}

} // namespace Vragenmaker::Vraag
