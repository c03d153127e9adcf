#include "Bestand.h"

#include "toolkit/core/Text.h"

#include <algorithm>

namespace Vragenmaker {

namespace {

using Toolkit::LineEnd;

// Control codes other than tab, line ends, form feed and the old end-of-file mark. NUL bytes
// the reader judges itself.
bool isBinair(QByteArrayView bytes)
{
    qsizetype vreemd = 0;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f' && b != 0x1A)
            ++vreemd;
    }
    return vreemd * 16 > bytes.size();
}

// Blank as the bytes are: ASCII blanks only, so that a line holding a no-break space stays a row.
bool isLeeg(const QString &regel)
{
    return std::all_of(regel.begin(), regel.end(), [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f' || c == u'\r';
    });
}

} // namespace

bool pastIn1252(const QString &tekst)
{
    return Toolkit::toWindows1252(tekst).has_value();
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
    // Read by the child's program's own reader, so both take the same letters from the bytes
    // and refuse the same files for the same reason. One line more than allowed tells enough.
    Toolkit::TextLimits grenzen;
    grenzen.maxLines = MeesteRegels + 1;
    Toolkit::TextFile tekst = Toolkit::decodeText(bytes, grenzen);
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
    if (tekst.lines.size() > MeesteRegels) {
        b.m_gelezen = false;
        b.m_schade = QStringLiteral("Dit bestand heeft meer dan %1 regels; een vragenbestand "
                                    "heeft er %2. Het is niet geopend.")
                             .arg(MeesteRegels)
                             .arg(Oefeningen::LaatsteRegel);
        return b;
    }

    b.m_gewoonEinde = tekst.usualLineEnd();
    b.m_slotEinde = tekst.lineEnds.isEmpty() || tekst.lineEnds.constLast() != LineEnd::None;

    // Blank lines after the last question are what many editors leave; the child's program never
    // asks them. They are no rows, and are written back as they were, after the last row.
    qsizetype vragen = tekst.lines.size();
    while (vragen > 0 && isLeeg(tekst.lines.at(vragen - 1)))
        --vragen;

    QStringList kort;
    for (qsizetype i = 0; i < vragen; ++i) {
        Regel regel;
        regel.velden = Oefeningen::splitsVelden(tekst.lines.at(i));
        regel.einde = tekst.lineEnds.at(i);
        if (regel.velden.size() < Oefeningen::AantalVelden) {
            kort.append(
                    QStringLiteral("regel %1 heeft %2")
                            .arg(i + 1)
                            .arg(regel.velden.size() == 1
                                         ? QStringLiteral("1 veld")
                                         : QStringLiteral("%1 velden").arg(regel.velden.size())));
        }
        b.m_regels.append(regel);
    }
    tekst.lines.remove(0, vragen);
    tekst.lineEnds.remove(0, vragen);
    b.m_vorm = std::move(tekst);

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
    m_regels[rij].velden = velden;
}

void Bestand::voegIn(qsizetype rij, const QStringList &velden)
{
    m_regels.insert(rij, Regel {velden});
}

QStringList Bestand::verwijder(qsizetype rij)
{
    return m_regels.takeAt(rij).velden;
}

void Bestand::verplaats(qsizetype van, qsizetype naar)
{
    m_regels.move(van, naar);
}

Toolkit::Encoding Bestand::schrijfCodering() const
{
    return buiten1252().isEmpty() ? m_vorm.encoding : Toolkit::Encoding::Utf8;
}

QString Bestand::buiten1252() const
{
    if (m_vorm.encoding == Toolkit::Encoding::Utf8)
        return {};
    for (qsizetype i = 0; i < m_regels.size(); ++i) {
        const QString regel = tekst(i);
        if (!pastIn1252(regel))
            return regel;
    }
    return {};
}

QByteArray Bestand::bytes() const
{
    Toolkit::TextFile uit;
    uit.encoding = schrijfCodering();
    uit.byteOrderMark = m_vorm.byteOrderMark && uit.encoding == m_vorm.encoding;
    for (qsizetype i = 0; i < m_regels.size(); ++i) {
        LineEnd einde = m_regels.at(i).einde;
        // A line with no end of its own, or with a lone CR that only ends a file, gets the usual
        // end; only the file's very last line keeps none when it had none.
        if (einde == LineEnd::None || (einde == LineEnd::Cr && i + 1 < m_regels.size()))
            einde = m_gewoonEinde;
        uit.lines.append(tekst(i));
        uit.lineEnds.append(einde);
    }
    if (!m_slotEinde && m_vorm.lines.isEmpty() && !uit.lineEnds.isEmpty())
        uit.lineEnds.last() = LineEnd::None;
    uit.lines += m_vorm.lines;
    uit.lineEnds += m_vorm.lineEnds;
    // schrijfCodering() chose UTF-8 for any line that Windows-1252 cannot hold, and UTF-8 holds
    // every character: the second try only guards against the two ever disagreeing.
    if (const std::optional<QByteArray> bytes = uit.encode())
        return *bytes;
    uit.encoding = Toolkit::Encoding::Utf8;
    uit.byteOrderMark = false;
    return *uit.encode();
}

} // namespace Vragenmaker
