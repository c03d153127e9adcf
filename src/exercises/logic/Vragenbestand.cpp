/*
 * Turns one line of a question file into the Vraag1 or Vraag2 that a screen shows. Both readers go
 * through gekeurd, which reads the file, has keurRegel judge the line and throws its first error,
 * so they only copy fields that passed.
 */
#include "Vragenbestand.h"

#include "Vragencontrole.h"
#include "toolkit/core/Error.h"
#include "toolkit/core/Folders.h"

namespace Oefeningen {

namespace {

QString aantal(qsizetype n, const char *een, const char *meer)
{
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? een : meer));
}

// The line as keurRegel judges it; its first error stops the series.
Regelkeuring gekeurd(int oefening, const QString &pad, int regelNr)
{
    const Toolkit::TextFile bestand = leesBestand(pad);
    // Line numbers count from 1 and the list from 0; an empty file refuses every number.
    if (regelNr < 1 || regelNr > bestand.lines.size()) {
        throw Toolkit::Error(pad,
                             QStringLiteral("deze regel ontbreekt: het bestand telt maar %1.")
                                     .arg(aantal(bestand.lines.size(), "regel", "regels")),
                             regelNr);
    }
    Regelkeuring keuring = keurRegel(oefening, pad, regelNr, bestand.lines.at(regelNr - 1),
                                     Mappen::vragenMapVan(pad));
    // Remarks do not stop the question; only an error throws.
    if (const Probleem *fout = keuring.eersteFout())
        throw Toolkit::Error(pad, fout->tekst, regelNr);
    return keuring;
}

} // namespace

Vraag1 leesVraag1(const QString &pad, int regelNr)
{
    // A line with fewer than six fields has already thrown here, so the indexes below exist, and
    // each picture field has its resolved path.
    const Regelkeuring regel = gekeurd(1, pad, regelNr);
    Vraag1 vraag;
    vraag.veldAfbeelding = regel.velden[AfbeeldingVeld];
    vraag.afbeelding = regel.afbeeldingen[AfbeeldingVeld];
    vraag.oplossing = regel.velden[naamVeld(1)];
    for (int k = 0; k < AantalAntwoorden; ++k)
        vraag.antwoorden[k] = regel.velden[antwoordVeld(1, k)];
    return vraag;
}

Vraag2 leesVraag2(const QString &pad, int regelNr)
{
    const Regelkeuring regel = gekeurd(2, pad, regelNr);
    Vraag2 vraag;
    vraag.naam = regel.velden[naamVeld(2)];
    vraag.antwoord = regel.velden[NummerVeld];
    for (int k = 0; k < AantalAntwoorden; ++k) {
        vraag.veldAfbeeldingen[k] = regel.velden[antwoordVeld(2, k)];
        vraag.afbeeldingen[k] = regel.afbeeldingen[antwoordVeld(2, k)];
    }
    return vraag;
}

} // namespace Oefeningen
