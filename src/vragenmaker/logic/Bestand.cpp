#include "Bestand.h"

#include "toolkit/core/Text.h"
#include "toolkit/core/TextFile.h"

#include <QHash>

#include <algorithm>

namespace Vragenmaker {

namespace {

constexpr QByteArrayView bom("\xEF\xBB\xBF");
// Control codes other than tab, line ends, form feed and the old end-of-file mark.
bool isBinair(QByteArrayView bytes)
{
    qsizetype vreemd = 0;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == 0)
            return true;
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f' && b != 0x1A)
            ++vreemd;
    }
    return vreemd * 16 > bytes.size();
}

QString uit(Codering codering, QByteArrayView ruw)
{
    return codering == Codering::Utf8 ? QString::fromUtf8(ruw) : Toolkit::fromWindows1252(ruw);
}

QByteArray naar(Codering codering, const QString &tekst)
{
    return codering == Codering::Utf8 ? tekst.toUtf8() : naar1252(tekst);
}

const QHash<char16_t, char> &hoog1252()
{
    static const QHash<char16_t, char> tabel = [] {
        QHash<char16_t, char> t;
        for (int b = 0x80; b < 0xA0; ++b) {
            const char c = char(b);
            t.insert(Toolkit::fromWindows1252(QByteArrayView(&c, 1)).at(0).unicode(), c);
        }
        return t;
    }();
    return tabel;
}

} // namespace

bool pastIn1252(const QString &tekst)
{
    return std::all_of(tekst.begin(), tekst.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x80 || (u >= 0xA0 && u <= 0xFF) || hoog1252().contains(u);
    });
}

QByteArray naar1252(const QString &tekst)
{
    QByteArray uit;
    uit.reserve(tekst.size());
    for (const QChar c : tekst) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
            uit += char(u);
        else
            uit += hoog1252().value(u, '?');
    }
    return uit;
}

Bestand::Bestand() = default;

Bestand Bestand::uitBytes(QByteArrayView bytes)
{
    Bestand b;
    if (bytes.size() > GrootsteBestand) {
        b.m_gelezen = false;
        b.m_schade = QStringLiteral("Dit bestand is groter dan 1 MB; een vragenbestand is maar "
                                    "een paar kilobyte. Het is niet geopend.");
        return b;
    }
    // Judged by the child's program's own reader, so both take the same letters from the bytes
    // and refuse the same files for the same reason.
    const Toolkit::TextFile tekst = Toolkit::decodeText(bytes);
    if (tekst.notText != Toolkit::NotText::No) {
        b.m_gelezen = false;
        b.m_schade = tekst.notTextReason(QStringLiteral("Dit bestand"))
                     + QStringLiteral(" Het is niet geopend.");
        return b;
    }
    if (isBinair(bytes)) {
        b.m_gelezen = false;
        b.m_schade = QStringLiteral("Dit bestand is geen tekst: er staan tekens in die in een "
                                    "vragenbestand niet voorkomen. Het is niet geopend.");
        return b;
    }

    b.m_bom = bytes.startsWith(bom);
    QByteArrayView rest = b.m_bom ? bytes.sliced(bom.size()) : bytes;
    struct Stuk
    {
        QByteArrayView ruw, einde;
    };
    QList<Stuk> stukken;
    // Split as the child's program splits: at "\n", one "\r" before it belonging to the line end.
    while (!rest.isEmpty()) {
        const qsizetype eind = rest.indexOf('\n');
        Stuk stuk {eind < 0 ? rest : rest.first(eind), {}};
        rest = eind < 0 ? QByteArrayView() : rest.sliced(eind + 1);
        if (eind >= 0) {
            const bool cr = stuk.ruw.endsWith('\r');
            if (cr)
                stuk.ruw.chop(1);
            stuk.einde = cr ? QByteArrayView("\r\n") : QByteArrayView("\n");
        } else if (stuk.ruw.endsWith('\r')) {
            // A last line ending in a lone CR: the reader does not count the CR as text.
            stuk.ruw.chop(1);
            stuk.einde = QByteArrayView("\r");
        }
        stukken.append(stuk);
        if (stukken.size() > MeesteRegels) {
            b.m_gelezen = false;
            b.m_schade = QStringLiteral("Dit bestand heeft meer dan %1 regels; een vragenbestand "
                                        "heeft er 23. Het is niet geopend.")
                                 .arg(MeesteRegels);
            return b;
        }
    }

    b.m_codering
            = tekst.encoding == Toolkit::Encoding::Utf8 ? Codering::Utf8 : Codering::Windows1252;
    if (!stukken.isEmpty() && !stukken.constFirst().einde.isEmpty())
        b.m_regeleinde = stukken.constFirst().einde.toByteArray();
    b.m_slotEinde = stukken.isEmpty() || !stukken.constLast().einde.isEmpty();

    // Blank lines after the last question are what many editors leave; the child's program never
    // asks them. They are no rows, and are written back as they were, after the last row.
    while (!stukken.isEmpty() && stukken.constLast().ruw.trimmed().isEmpty()) {
        const Stuk &stuk = stukken.constLast();
        b.m_staart.prepend(stuk.ruw.toByteArray() + stuk.einde.toByteArray());
        stukken.removeLast();
    }

    QStringList kort;
    for (const Stuk &stuk : std::as_const(stukken)) {
        Regel regel;
        regel.ruw = stuk.ruw.toByteArray();
        regel.einde = stuk.einde.toByteArray();
        regel.velden = uit(b.m_codering, stuk.ruw).split(QLatin1Char('|'));
        regel.bewaard = true;
        if (regel.velden.size() < 6) {
            kort.append(
                    QStringLiteral("regel %1 heeft %2")
                            .arg(b.m_regels.size() + 1)
                            .arg(regel.velden.size() == 1
                                         ? QStringLiteral("1 veld")
                                         : QStringLiteral("%1 velden").arg(regel.velden.size())));
        }
        b.m_regels.append(regel);
    }
    if (!kort.isEmpty()) {
        constexpr int genoemd = 3;
        QString lijst = kort.mid(0, genoemd).join(QStringLiteral(", "));
        if (kort.size() > genoemd)
            lijst += QStringLiteral(" en nog %1 andere").arg(kort.size() - genoemd);
        b.m_schade = QStringLiteral("Niet elke regel is een vraag van zes velden, gescheiden "
                                    "door \"|\": %1.")
                             .arg(lijst);
    }
    return b;
}

QString Bestand::tekst(qsizetype rij) const
{
    return m_regels.at(rij).velden.join(QLatin1Char('|'));
}

void Bestand::zetVelden(qsizetype rij, const QStringList &velden)
{
    Regel &regel = m_regels[rij];
    if (regel.velden == velden)
        return;
    regel.velden = velden;
    regel.bewaard = false;
}

void Bestand::voegIn(qsizetype rij, const QStringList &velden)
{
    Regel regel;
    regel.velden = velden;
    m_regels.insert(rij, regel);
}

QStringList Bestand::verwijder(qsizetype rij)
{
    return m_regels.takeAt(rij).velden;
}

void Bestand::verplaats(qsizetype van, qsizetype naar)
{
    m_regels.move(van, naar);
}

Codering Bestand::schrijfCodering() const
{
    return m_codering == Codering::Utf8 || buiten1252().isEmpty() ? m_codering : Codering::Utf8;
}

QString Bestand::buiten1252() const
{
    if (m_codering == Codering::Utf8)
        return {};
    for (qsizetype i = 0; i < m_regels.size(); ++i) {
        if (m_regels.at(i).bewaard)
            continue; // read as Windows-1252, so it fits
        const QString regel = tekst(i);
        if (!pastIn1252(regel))
            return regel;
    }
    return {};
}

QByteArray Bestand::bytes() const
{
    const Codering codering = schrijfCodering();
    const bool zelfde = codering == m_codering;
    QByteArray uit;
    if (m_bom && zelfde)
        uit += bom.toByteArray();
    for (qsizetype i = 0; i < m_regels.size(); ++i) {
        const Regel &regel = m_regels.at(i);
        uit += regel.bewaard && zelfde ? regel.ruw : naar(codering, tekst(i));
        const bool laatste = i == m_regels.size() - 1;
        if (!laatste || m_slotEinde || !m_staart.isEmpty())
            uit += regel.einde.isEmpty() || (regel.einde == "\r" && !laatste) ? m_regeleinde
                                                                              : regel.einde;
    }
    return uit + m_staart;
}

} // namespace Vragenmaker
