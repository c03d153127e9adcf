#include "Vraagregel.h"

#include "toolkit/core/Error.h"
#include "toolkit/core/Text.h"

namespace Oefeningen {

QStringList splitsVelden(const QString &regel)
{
    return regel.split(QLatin1Char('|'));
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

QString citaat(const QString &tekst)
{
    constexpr int lengte = 80;
    return Toolkit::printable(tekst.size() <= lengte ? tekst : tekst.left(lengte) + QChar(0x2026));
}

} // namespace Oefeningen
