#pragma once

#include "Resultaten.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// One results file as SQLite holds it: its tables, how it is opened for writing, one answer and
// one day with gaps added, and a damaged file set aside.
namespace Resultaten::Database {

enum class Uitkomst {
    Open,
    Beschadigd, // not a database, or one that fails its check: set aside and start afresh
    GeenVergrendeling, // the file system refuses SQLite's locks: a file per computer instead
    Mislukt, // cannot be opened now (no right to write, the folder gone): tried later
};

struct Opening
{
    Uitkomst uitkomst = Uitkomst::Mislukt;
    QString fout; // what went wrong, for the one line on standard error
};

// Opens `bestand` under the connection `verbinding` for writing: WAL, waiting `wachtMs` for
// another writer's lock, the tables made where missing. `alleen` takes the file for this
// process alone, as a computer's own file on a share that cannot lock is taken.
// `zonderVergrendeling` acts as a file system that refuses locks would.
Opening open(const QString &verbinding, const QString &bestand, int wachtMs, bool alleen,
             bool zonderVergrendeling);

// The tables of a results file, made where missing.
bool maakTabellen(QSqlDatabase db);

// Adds one answer in its own transaction; an answer already there (its series and number) is
// not added twice. False with `fout` set when it could not be written.
bool voegToe(QSqlDatabase db, const Antwoord &antwoord, QString &fout);
bool voegGatToe(QSqlDatabase db, QDate dag);

// Renames a damaged file, and its journal files, aside as <file>.beschadigd-<date-time>; returns
// the new name.
QString zetOpzij(const QString &bestand);

// Opens `bestand` under `verbinding` to be read and changed by the view. False when it cannot.
bool openVoorOverzicht(const QString &verbinding, const QString &bestand, int wachtMs);

} // namespace Resultaten::Database
