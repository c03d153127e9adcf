#pragma once

#include <QByteArray>
#include <QString>

class QFileDevice;

// Reading and writing the set's files on disk.
namespace Vragenmaker {

struct Gelezen
{
    bool bestaat = false;
    QByteArray bytes; // at most one byte more than a question file may hold
    QString fout; // why an existing file could not be read; empty when it could
};

Gelezen leesOpSchijf(const QString &pad);

// Writes `inhoud` to `pad` so that the old file stays whole until the new one is complete, and
// keeps the old one beside it as "<naam>.bak". Makes the folder when it is missing. On failure
// nothing at `pad` has changed and `fout` says why, in Dutch.
bool schrijfBestand(const QString &pad, const QByteArray &inhoud, QString *fout);

// Copies `van` to `naar` as schrijfBestand writes, without a ".bak": a picture that is there
// already is only written over when the user said so.
bool kopieerBestand(const QString &van, const QString &naar, QString *fout);

// Writes `inhoud` to `pad` as schrijfBestand does, without a ".bak": a recorded voice, whose
// earlier version the undo history holds.
bool schrijfNieuw(const QString &pad, const QByteArray &inhoud, QString *fout);

// Why a read or a write of `bestand` at `pad` failed, in Dutch, for the end of a sentence: the
// device's own text is in the system's language or Qt's English.
QString reden(const QFileDevice &bestand, const QString &pad);

// From now on every write stops after this many bytes, as on a full disk; -1 writes all.
void setWriteLimitForTests(qint64 bytes);

} // namespace Vragenmaker
