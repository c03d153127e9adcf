#pragma once

#include "exercises/logic/Vraagregel.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// One question file as the editor holds it: its lines split at "|", and beside them the bytes
// each line was read from. A line nobody changed is written back from those bytes, so a file that
// is opened and saved comes out byte for byte the same, whatever the editor does not understand.
namespace Vragenmaker {

enum class Codering { Windows1252, Utf8 };

using Oefeningen::GrootsteBestand;
constexpr qsizetype MeesteRegels = 1000;

class Bestand
{
public:
    // A file that does not exist yet: Windows-1252 with CR LF, as the shipped files are.
    Bestand();
    // Never fails: what cannot be read is told by schade().
    static Bestand uitBytes(QByteArrayView bytes);

    // False when the bytes were not taken as lines at all (binary, too large, too many lines):
    // the file then shows no rows, and its bytes are not what bytes() gives.
    bool isGelezen() const { return m_gelezen; }
    // Why the file could not be read wholly, in plain Dutch; empty when it could.
    QString schade() const { return m_schade; }

    Codering codering() const { return m_codering; }
    bool heeftBom() const { return m_bom; }
    QByteArray regeleinde() const { return m_regeleinde; }

    qsizetype aantal() const { return m_regels.size(); }
    const QStringList &velden(qsizetype rij) const { return m_regels.at(rij).velden; }
    QString tekst(qsizetype rij) const;
    void zetVelden(qsizetype rij, const QStringList &velden);
    void voegIn(qsizetype rij, const QStringList &velden);
    QStringList verwijder(qsizetype rij);
    void verplaats(qsizetype van, qsizetype naar);

    // The encoding the file is written in: its own, unless a line holds a character that
    // Windows-1252 cannot hold; then UTF-8.
    Codering schrijfCodering() const;
    // The first line text that Windows-1252 cannot hold, for telling why; empty when none.
    QString buiten1252() const;

    QByteArray bytes() const;

private:
    struct Regel
    {
        QStringList velden;
        QByteArray ruw; // as read, without the line end
        QByteArray einde; // "\r\n", "\n", or empty for a last line that had none
        bool bewaard = false; // ruw still holds this line
    };

    QList<Regel> m_regels;
    Codering m_codering = Codering::Windows1252;
    bool m_bom = false;
    QByteArray m_regeleinde = "\r\n";
    bool m_slotEinde = true; // the last line ends with a line end
    // The blank lines after the last question, as read with their ends; written after the rows.
    QByteArray m_staart;
    bool m_gelezen = true;
    QString m_schade;
};

// Whether Windows-1252 holds every character of the text.
bool pastIn1252(const QString &tekst);
QByteArray naar1252(const QString &tekst);

} // namespace Vragenmaker
