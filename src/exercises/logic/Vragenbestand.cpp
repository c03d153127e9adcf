#include "Vragenbestand.h"

#include "Vragencontrole.h"
#include "toolkit/core/Error.h"
#include "toolkit/core/Folders.h"
#include "toolkit/core/Text.h"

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
    if (regelNr < 1 || regelNr > bestand.lines.size()) {
        throw Toolkit::Error(pad,
                             QStringLiteral("deze regel ontbreekt: het bestand telt maar %1.")
                                     .arg(aantal(bestand.lines.size(), "regel", "regels")),
                             regelNr);
    }
    Regelkeuring keuring = keurRegel(oefening, pad, regelNr, bestand.lines.at(regelNr - 1),
                                     Mappen::vragenMapVan(pad));
    if (const Probleem *fout = keuring.eersteFout())
        throw Toolkit::Error(pad, fout->tekst, regelNr);
    return keuring;
}

} // namespace

QString citaat(const QString &tekst)
{
    constexpr int lengte = 80;
    return Toolkit::printable(tekst.size() <= lengte ? tekst : tekst.left(lengte) + QChar(0x2026));
}

Toolkit::TextFile leesBestand(const QString &pad)
{
    Toolkit::TextLimits grenzen;
    grenzen.maxBytes = GrootsteBestand;
    const QString naam = QStringLiteral("dit vragenbestand");
    Toolkit::TextFile tekst = Toolkit::readTextFile(pad, grenzen, naam);
    // Its lines would each be a fault, every message full of NUL bytes: one is told instead.
    if (tekst.notText != Toolkit::NotText::No)
        throw Toolkit::Error(pad, tekst.notTextReason(naam));
    return tekst;
}

QStringList splitsVelden(const QString &regel)
{
    return regel.split(QLatin1Char('|'));
}

QStringList leesVelden(const QString &pad, int regelNr)
{
    // Exercise 2's line check asks no more of the fields than their number.
    return gekeurd(0, pad, regelNr).velden;
}

Vraag1 leesVraag1(const QString &pad, int regelNr)
{
    const Regelkeuring regel = gekeurd(1, pad, regelNr);
    Vraag1 vraag;
    vraag.veldAfbeelding = regel.velden[0];
    vraag.afbeelding = regel.afbeeldingen[0];
    vraag.oplossing = regel.velden[1];
    for (int i = 0; i < 4; ++i)
        vraag.antwoorden[i] = regel.velden[2 + i];
    return vraag;
}

Vraag2 leesVraag2(const QString &pad, int regelNr)
{
    const Regelkeuring regel = gekeurd(2, pad, regelNr);
    Vraag2 vraag;
    vraag.naam = regel.velden[0];
    vraag.antwoord = regel.velden[5];
    for (int i = 0; i < 4; ++i) {
        vraag.veldAfbeeldingen[i] = regel.velden[1 + i];
        vraag.afbeeldingen[i] = regel.afbeeldingen[1 + i];
    }
    return vraag;
}

} // namespace Oefeningen
