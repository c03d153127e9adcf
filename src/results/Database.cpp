/*
 * Opens an SQLite results file, checks it, makes its tables, writes answers and days with gaps to
 * it, and moves a damaged file out of the way. Connections live under a name in Qt's own list:
 * after success they stay there for the caller to pick up, after failure they are closed and
 * removed. A failed opening for writing is sorted into an Uitkomst; as the connection is closed by
 * then, zetOpzij can rename a file that it no longer holds.
 */
#include "Database.h"

#include <QDateTime>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace Resultaten::Database {

namespace {

// SQLite's result codes, as Qt hands them on.
constexpr int Beschadigd = 11; // SQLITE_CORRUPT
constexpr int GeenDatabase = 26; // SQLITE_NOTADB
constexpr int InvoerUitvoer = 10; // SQLITE_IOERR, where a lock the file system lacks fails
constexpr int GeenSlot = 37; // SQLITE_NOLFS: no large-file or lock support

// SQLite keeps the general code in the low byte and the detail above it. A failed lock gives 3850,
// which is 15 * 256 + 10, so the mask leaves 10, InvoerUitvoer. An error without a number gives 0,
// which is none of the constants.
int code(const QSqlError &fout)
{
    return fout.nativeErrorCode().toInt() & 0xff;
}

bool beschadigd(const QSqlError &fout)
{
    return code(fout) == Beschadigd || code(fout) == GeenDatabase;
}

QString tekst(const QSqlError &fout)
{
    return fout.text().trimmed();
}

// A statement that yields no row still counts as done and leaves `waarde` as it was. The query
// ends with the call, so it holds no statement open on the connection.
bool exec(QSqlDatabase db, const QString &sql, QSqlError *fout = nullptr, QString *waarde = nullptr)
{
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        if (fout)
            *fout = q.lastError();
        return false;
    }
    if (waarde && q.next())
        *waarde = q.value(0).toString();
    return true;
}

// removeDatabase wants no other QSqlDatabase of this connection alive. The one made here dies at
// the end of its line; callers keep theirs in an inner block that ends before this call.
void sluit(const QString &verbinding)
{
    QSqlDatabase::database(verbinding, false).close();
    QSqlDatabase::removeDatabase(verbinding);
}

} // namespace

bool maakTabellen(QSqlDatabase db)
{
    static const char *const tabellen[] = {
            "CREATE TABLE IF NOT EXISTS antwoorden ("
            " id INTEGER PRIMARY KEY,"
            " naam TEXT NOT NULL," // as typed
            " sleutel TEXT NOT NULL," // what identifies the child
            " tijd TEXT NOT NULL," // local, yyyy-MM-ddTHH:mm:ss.zzz
            " oefening INTEGER NOT NULL,"
            " vragenmap TEXT NOT NULL,"
            " regel INTEGER NOT NULL,"
            " gevraagd TEXT NOT NULL,"
            " gekozen TEXT NOT NULL,"
            " plaatje_gevraagd TEXT NOT NULL,"
            " plaatje_gekozen TEXT NOT NULL,"
            " afloop TEXT NOT NULL," // goed, fout, tijd-om
            " ms INTEGER NOT NULL,"
            " manier TEXT NOT NULL," // muis, toetsen, aanraken, schakelaar
            " reeks TEXT NOT NULL,"
            " nummer INTEGER NOT NULL,"
            " computer TEXT NOT NULL,"
            " UNIQUE (reeks, nummer))",
            "CREATE INDEX IF NOT EXISTS antwoorden_sleutel ON antwoorden (sleutel, tijd)",
            "CREATE INDEX IF NOT EXISTS antwoorden_tijd ON antwoorden (tijd)",
            // Days on which an answer could not be written at once.
            "CREATE TABLE IF NOT EXISTS gaten (dag TEXT PRIMARY KEY)",
    };
    // One transaction around the statements, so that a failure halfway leaves no table without its
    // indexes.
    if (!db.transaction())
        return false;
    for (const char *sql : tabellen) {
        if (!exec(db, QString::fromLatin1(sql))) {
            db.rollback();
            return false;
        }
    }
    return db.commit();
}

Opening open(const QString &verbinding, const QString &bestand, int wachtMs, bool alleen,
             bool zonderVergrendeling)
{
    Opening opening;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbinding);
        db.setDatabaseName(bestand);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(wachtMs));
        if (!db.open()) {
            opening.fout = tekst(db.lastError());
            opening.uitkomst
                    = beschadigd(db.lastError()) ? Uitkomst::Beschadigd : Uitkomst::Mislukt;
        } else {
            QSqlError fout;
            QString modus;
            QString controle;
            // A file of this computer's own needs no shared memory for its journal: it is never
            // shared.
            if (alleen)
                exec(db, QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
            if (!exec(db, QStringLiteral("PRAGMA journal_mode=WAL"), &fout, &modus)) {
                opening.fout = tekst(fout);
                // A refused lock leads to another kind of file only when this one is shared. What
                // matches neither branch keeps the Mislukt that `opening` began with.
                if (beschadigd(fout))
                    opening.uitkomst = Uitkomst::Beschadigd;
                else if (!alleen && (code(fout) == InvoerUitvoer || code(fout) == GeenSlot))
                    opening.uitkomst = Uitkomst::GeenVergrendeling;
            } else if (zonderVergrendeling || modus.compare(u"wal", Qt::CaseInsensitive) != 0) {
                // SQLite can decline WAL without an error, by answering with the mode it stays in,
                // such as "delete".
                opening.fout = QStringLiteral("geen vergrendeling");
                opening.uitkomst = alleen ? Uitkomst::Mislukt : Uitkomst::GeenVergrendeling;
            } else if (!exec(db, QStringLiteral("PRAGMA quick_check"), &fout, &controle)
                       || controle != u"ok") {
                // `fout` is still unset here unless the check itself could not run. A check that
                // ran and did not say "ok" has its first finding in `controle`, and that counts as
                // damage.
                opening.fout = fout.isValid() ? tekst(fout) : controle;
                opening.uitkomst = !fout.isValid() || beschadigd(fout) ? Uitkomst::Beschadigd
                                                                       : Uitkomst::Mislukt;
            } else if (!maakTabellen(db)) {
                opening.fout = tekst(db.lastError());
                opening.uitkomst
                        = beschadigd(db.lastError()) ? Uitkomst::Beschadigd : Uitkomst::Mislukt;
            } else {
                // With WAL this syncs at checkpoints instead of at each commit: a power cut may
                // cost the last answers but leaves the file whole. SQLite does not store the
                // setting, so each opening makes it again.
                exec(db, QStringLiteral("PRAGMA synchronous=NORMAL"));
                opening.uitkomst = Uitkomst::Open;
            }
        }
    }
    if (opening.uitkomst != Uitkomst::Open)
        sluit(verbinding);
    return opening;
}

bool voegToe(QSqlDatabase db, const Antwoord &a, QString &fout)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
            "INSERT OR IGNORE INTO antwoorden (naam, sleutel, tijd, oefening, vragenmap, regel,"
            " gevraagd, gekozen, plaatje_gevraagd, plaatje_gekozen, afloop, ms, manier, reeks,"
            " nummer, computer) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // Every text column is NOT NULL: an empty field is stored as empty text.
    const auto t = [](const QString &s) {
        // OR IGNORE also skips a row that breaks NOT NULL, and reports success. A null QString is
        // bound as NULL, so without this the answer would be dropped unseen.
        return s.isNull() ? QStringLiteral("") : s;
    };
    // Bound by position: the order has to follow the column list above, 16 values for 16 marks.
    for (const QVariant &w :
         QVariantList {t(a.naam), sleutel(a.naam), a.tijd.toString(Qt::ISODateWithMs), a.oefening,
                       t(a.vragenMap), a.regel, t(a.gevraagd), t(a.gekozen), t(a.plaatjeGevraagd),
                       t(a.plaatjeGekozen), woord(a.afloop), a.ms, woord(a.manier), t(a.reeks),
                       a.nummer, t(a.computer)})
        q.addBindValue(w);
    if (q.exec())
        return true;
    fout = tekst(q.lastError());
    return false;
}

bool voegGatToe(QSqlDatabase db, QDate dag)
{
    if (!db.isOpen())
        return false;
    QSqlQuery q(db);
    // The day is the primary key, so a second gap on one day adds no row and still gives true.
    q.prepare(QStringLiteral("INSERT OR IGNORE INTO gaten (dag) VALUES (?)"));
    q.addBindValue(dag.toString(Qt::ISODate));
    return q.exec();
}

QString zetOpzij(const QString &bestand)
{
    const QString opzij
            = bestand + QStringLiteral(".beschadigd-")
              + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QFile::rename(bestand, opzij);
    // Journals belong to the file they were written for.
    for (const char *staart : {"-wal", "-shm"}) {
        // The ending comes after the whole new name, where SQLite looks for a journal. One that
        // cannot be renamed is removed, or a new file under the old name would find a journal that
        // is not its own.
        if (QFile::exists(bestand + QLatin1String(staart))
            && !QFile::rename(bestand + QLatin1String(staart), opzij + QLatin1String(staart)))
            QFile::remove(bestand + QLatin1String(staart));
    }
    return opzij;
}

bool openVoorOverzicht(const QString &verbinding, const QString &bestand, int wachtMs)
{
    bool gelukt = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbinding);
        db.setDatabaseName(bestand);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(wachtMs));
        // A file on a share the teacher may only read still shows: its tables are there.
        gelukt = db.open()
                 && (maakTabellen(db)
                     || QSqlQuery(db).exec(QStringLiteral("SELECT 1 FROM antwoorden LIMIT 1")));
    }
    if (!gelukt)
        sluit(verbinding);
    return gelukt;
}

} // namespace Resultaten::Database
