#include "Vraag.h"

namespace Vragenmaker::Vraag {

namespace {

// Where answer k stands in the line.
int antwoordVeld(int oefening, int k)
{
    return (oefening == 1 ? 2 : 1) + k;
}

} // namespace

QStringList aangevuld(QStringList velden)
{
    while (velden.size() < 6)
        velden.append(QString());
    return velden;
}

int plaats(int oefening, const QStringList &velden)
{
    if (velden.size() < 6)
        return -1;
    if (oefening == 1) {
        for (int k = 0; k < 4; ++k)
            if (velden.at(antwoordVeld(1, k)) == velden.at(1))
                return k;
        return -1;
    }
    const QString &nummer = velden.at(5);
    return nummer.size() == 1 && nummer >= QLatin1String("1") && nummer <= QLatin1String("4")
                   ? nummer.at(0).unicode() - '1'
                   : -1;
}

QString naam(int oefening, const QStringList &velden)
{
    return velden.value(oefening == 1 ? 1 : 0);
}

QString afbeelding(int oefening, const QStringList &velden)
{
    if (oefening == 1)
        return velden.value(0);
    return velden.value(antwoordVeld(2, qMax(0, plaats(2, velden))));
}

QString antwoord(int oefening, const QStringList &velden, int k)
{
    return velden.value(antwoordVeld(oefening, k));
}

QStringList metNaam(int oefening, QStringList velden, const QString &naam)
{
    velden = aangevuld(velden);
    const int k = plaats(oefening, velden);
    if (oefening == 1) {
        velden[1] = naam;
        if (k >= 0)
            velden[antwoordVeld(1, k)] = naam;
    } else {
        velden[0] = naam;
    }
    return velden;
}

QStringList metPlaats(int oefening, QStringList velden, int k)
{
    velden = aangevuld(velden);
    const int oud = plaats(oefening, velden);
    if (oud >= 0)
        velden.swapItemsAt(antwoordVeld(oefening, oud), antwoordVeld(oefening, k));
    if (oefening == 1)
        velden[antwoordVeld(1, k)] = velden[1];
    else
        velden[5] = QString::number(k + 1);
    return velden;
}

QStringList metAntwoord(int oefening, QStringList velden, int k, const QString &waarde)
{
    velden = aangevuld(velden);
    velden[antwoordVeld(oefening, k)] = waarde;
    return velden;
}

QStringList metAfbeelding(QStringList velden, const QString &veld)
{
    velden = aangevuld(velden);
    velden[0] = veld;
    return velden;
}

QStringList nieuw(int oefening, const QString &naam, const QString &afbeelding,
                  const Voorstel &voorstel)
{
    QStringList velden;
    if (oefening == 1) {
        velden << afbeelding << naam;
        for (const QString &antwoord : voorstel.antwoorden)
            velden << antwoord;
        velden[antwoordVeld(1, voorstel.plaats - 1)] = naam;
    } else {
        velden << naam;
        for (const QString &antwoord : voorstel.antwoorden)
            velden << antwoord;
        velden[antwoordVeld(2, voorstel.plaats - 1)] = afbeelding;
        velden << QString::number(voorstel.plaats);
    }
    return velden;
}

QString schoon(QString tekst)
{
    tekst.replace(QLatin1Char('|'), QLatin1Char('/'));
    tekst.replace(QLatin1Char('\r'), QLatin1Char(' '));
    tekst.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return tekst;
}

} // namespace Vragenmaker::Vraag
