#pragma once

#include "exercises/logic/Vraagregel.h"
#include "toolkit/core/TextFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// One question file as the editor holds it: its lines split at "|", read and written by the
// child's program's own reader (Toolkit::TextFile), with the encoding, byte-order mark and line
// end of each line as they were found. The reader loses no byte, so a line nobody changed is
// written back as it was read, and a file that is opened and saved comes out byte for byte the
// same, whatever the editor does not understand.
namespace Vragenmaker {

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

    Toolkit::Encoding codering() const { return m_vorm.encoding; }

    qsizetype aantal() const { return m_regels.size(); }
    const QStringList &velden(qsizetype rij) const { return m_regels.at(rij).velden; }
    QString tekst(qsizetype rij) const;
    void zetVelden(qsizetype rij, const QStringList &velden);
    void voegIn(qsizetype rij, const QStringList &velden);
    QStringList verwijder(qsizetype rij);
    void verplaats(qsizetype van, qsizetype naar);

    // The encoding the file is written in: its own, unless a line holds a character that
    // Windows-1252 cannot hold; then UTF-8.
    Toolkit::Encoding schrijfCodering() const;
    // The first line text that Windows-1252 cannot hold, for telling why; empty when none.
    QString buiten1252() const;

    QByteArray bytes() const;

private:
    struct Regel
    {
        QStringList velden;
        // As read; None for a line the editor added, and for a last line that had none.
        Toolkit::LineEnd einde = Toolkit::LineEnd::None;
    };

    QList<Regel> m_regels;
    // The file as read: its encoding, byte-order mark and line ends. Its lines are the blank
    // lines after the last question, written back as they were, after the rows.
    Toolkit::TextFile m_vorm;
    // The end of a line that gets a new one: the one most lines of the file as read have.
    Toolkit::LineEnd m_gewoonEinde = Toolkit::LineEnd::CrLf;
    bool m_slotEinde = true; // the last line ends with a line end
    bool m_gelezen = true;
    QString m_schade;
};

// Whether Windows-1252 holds every character of the text.
bool pastIn1252(const QString &tekst);

} // namespace Vragenmaker
