/*
 * Runs a series as plain state: beginOpnieuw clears the counts, trekStap draws the step, and
 * KiesRegel picks each line. A first pick is random and fixes the file; once volgende() has set
 * NaEersteVraag, later picks move on from RegelNr by Stap. A question that times out counts
 * through vraagAf too, so klaar() sees it.
 */
#include "Reeks.h"

#include "Vraagregel.h"

#include "toolkit/core/Folders.h"
#include "toolkit/core/Random.h"

namespace Oefeningen {

void Reeks::beginOpnieuw(int aantalOef)
{
    m_aantalOef = aantalOef;
    NaEersteVraag = false;
    AantalGemaakt = 0;
    AantalGoed = 0;
}

void Reeks::trekStap()
{
    Stap = qint16(Toolkit::rndInt(4, 2));
}

void Reeks::volgende()
{
    NaEersteVraag = true;
}

void Reeks::KiesRegel()
{
    if (!NaEersteVraag) {
        Toolkit::randomize();
        const int n = Toolkit::rndInt(LaatsteRegel, 1);
        DataPad = Mappen::vragen(m_oefening);
        RegelNr = n;
        return;
    }
    RegelNr = volgendeRegel(RegelNr, Stap);
}

void Reeks::vraagAf(bool goed)
{
    ++AantalGemaakt;
    if (goed)
        ++AantalGoed;
}

void Reeks::tijdOm()
{
    vraagAf(false);
}

qint32 volgendeRegel(qint32 regelNr, int stap)
{
    regelNr += stap;
    if (regelNr > LaatsteRegel)
        regelNr = Toolkit::rndInt(10, 1);
    return regelNr;
}

QString puntTekst(const QString &score)
{
    return score.trimmed().toInt() == 1 ? QStringLiteral(" punt") : QStringLiteral(" punten");
}

QString eindTekst(const QString &aantalOef, const QString &score, const QString &puntTekst)
{
    return QStringLiteral("Deze oefeningenreeks is ten einde.\nJe hebt ") + aantalOef
           + QStringLiteral(" oefeningen gemaakt.\n\nJe hebt ") + score + puntTekst
           + QStringLiteral(" behaald.\n\nWil je nog eens oefenen ?");
}

Aftelling::Stand Aftelling::tik()
{
    --TijdOver;
    // Filled before the reset: the tenth tick returns "0" with `om` set, while TijdOver is already
    // 10.
    Stand stand {QString::number(TijdOver), woorden(TijdOver), TijdOver <= 0};
    if (stand.om)
        TijdOver = 10;
    return stand;
}

QString Aftelling::woorden(int seconden)
{
    return seconden == 1 ? QStringLiteral("seconde over") : QStringLiteral("seconden over");
}

} // namespace Oefeningen
