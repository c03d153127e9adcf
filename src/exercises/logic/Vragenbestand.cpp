#include "Vragenbestand.h"

#include "toolkit/core/Error.h"
#include "toolkit/core/Folders.h"
#include "toolkit/core/Text.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

namespace Oefeningen {

namespace {

// A question file is a few kilobytes; a larger one is read no further than this.
constexpr qint64 GrootsteBestand = 1 << 20;

constexpr QByteArrayView bom("\xEF\xBB\xBF");

Toolkit::Error fout(const QString &pad, int regelNr, const QString &wat)
{
    return Toolkit::Error(pad, wat, regelNr);
}

QString aantal(qsizetype n, const char *een, const char *meer)
{
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? een : meer));
}

// Resolves a picture field and checks that the file is there; whether it can be read shows
// when the screen loads it.
QString afbeelding(const QString &veld, const QString &pad, int regelNr)
{
    const QString gevonden = Mappen::vraagAfbeelding(veld, pad, regelNr);
    if (!QFileInfo(gevonden).isFile())
        throw fout(pad, regelNr,
                   QStringLiteral("de afbeelding \"%1\" ontbreekt.").arg(citaat(veld)));
    return gevonden;
}

} // namespace

QString citaat(const QString &tekst)
{
    constexpr int lengte = 80;
    return tekst.size() <= lengte ? tekst : tekst.left(lengte) + QChar(0x2026);
}

QString decodeer(QByteArrayView bytes)
{
    if (!Toolkit::readsAsUtf8(bytes))
        return Toolkit::fromWindows1252(bytes);
    return QString::fromUtf8(bytes.startsWith(bom) ? bytes.sliced(bom.size()) : bytes);
}

QStringList leesVelden(const QString &pad, int regelNr)
{
    QFile bestand(pad);
    if (!QFileInfo(pad).isFile())
        throw Toolkit::Error(pad, QStringLiteral("dit vragenbestand ontbreekt."));
    if (!bestand.open(QIODevice::ReadOnly))
        throw Toolkit::Error(pad, QStringLiteral("dit vragenbestand kan niet gelezen worden."));
    // Asked for no more than the file holds: read(n) sets aside n bytes before it reads.
    const QByteArray inhoud = bestand.read(qBound(qint64(0), bestand.size(), GrootsteBestand));

    // The lines a series can choose are decoded together, so that one line's "é" decides for
    // the whole file and every line reads alike.
    QList<QByteArrayView> regels;
    QByteArrayView rest(inhoud);
    qsizetype kiesbaar = 0;
    while (!rest.isEmpty()) {
        const qsizetype eind = rest.indexOf('\n');
        QByteArrayView regel = eind < 0 ? rest : rest.first(eind);
        rest = eind < 0 ? QByteArrayView() : rest.sliced(eind + 1);
        if (regel.endsWith('\r'))
            regel.chop(1);
        regels.append(regel);
        if (regels.size() == LaatsteRegel)
            kiesbaar = inhoud.size() - rest.size();
    }
    if (regelNr < 1 || regelNr > regels.size()) {
        throw fout(pad, regelNr,
                   QStringLiteral("deze regel ontbreekt: het bestand telt maar %1.")
                           .arg(aantal(regels.size(), "regel", "regels")));
    }

    const bool utf8
            = Toolkit::readsAsUtf8(kiesbaar > 0 ? QByteArrayView(inhoud).first(kiesbaar) : inhoud);
    QByteArrayView regel = regels.at(regelNr - 1);
    if (regelNr == 1 && regel.startsWith(bom))
        regel = regel.sliced(bom.size());
    const QString tekst = utf8 ? QString::fromUtf8(regel) : Toolkit::fromWindows1252(regel);

    const QStringList velden = tekst.split(QLatin1Char('|'));
    if (velden.size() < 6) {
        throw fout(pad, regelNr,
                   QStringLiteral("deze regel heeft %1, gescheiden door \"|\"; er zijn er zes "
                                  "nodig.")
                           .arg(aantal(velden.size(), "veld", "velden")));
    }
    return velden;
}

Vraag1 leesVraag1(const QString &pad, int regelNr)
{
    const QStringList velden = leesVelden(pad, regelNr);
    Vraag1 vraag;
    vraag.veldAfbeelding = velden[0];
    vraag.afbeelding = afbeelding(velden[0], pad, regelNr);
    vraag.oplossing = velden[1];
    for (int i = 0; i < 4; ++i)
        vraag.antwoorden[i] = velden[2 + i];
    return vraag;
}

Vraag2 leesVraag2(const QString &pad, int regelNr)
{
    const QStringList velden = leesVelden(pad, regelNr);
    Vraag2 vraag;
    vraag.naam = velden[0];
    vraag.antwoord = velden[5];
    // Compared as text with the pictures' numbers, so nothing may stand around the digit.
    static const QStringList nummers {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                      QStringLiteral("4")};
    if (!nummers.contains(vraag.antwoord)) {
        throw fout(pad, regelNr,
                   QStringLiteral("het laatste veld moet het nummer van de juiste afbeelding "
                                  "zijn: 1, 2, 3 of 4. Er staat \"%1\".")
                           .arg(citaat(vraag.antwoord)));
    }
    for (int i = 0; i < 4; ++i) {
        vraag.veldAfbeeldingen[i] = velden[1 + i];
        vraag.afbeeldingen[i] = afbeelding(velden[1 + i], pad, regelNr);
    }
    return vraag;
}

} // namespace Oefeningen
