/*
 * Reads the results files of a folder as one whole and answers questions about them: per child,
 * per fruit, per pair of fruits, per class and as CSV. lees comes first: it opens a connection to
 * each readable file and gathers names, pictures and gaps in memory. The questions then run one
 * SQL statement on each connection and merge the rows here, as no statement sees more than one
 * file. Changes go through verander, which works file by file and then calls lees again, so that
 * the memory follows the files.
 */
#include "Overzicht.h"

#include "Database.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <algorithm>
#include <map>

namespace Resultaten {

namespace {

// Stored times begin with yyyy-MM-dd, so ten characters are the day. Without a time the date is
// invalid, which is how a folder without answers shows in m_eerste and m_laatste.
QDate dagVan(const QString &tijd)
{
    return QDate::fromString(tijd.left(10), Qt::ISODate);
}

// The period as bounds on the stored times: from its first day's start to the day after its
// last; open sides reach everything.
QString vanaf(const Periode &p)
{
    return p.van.isNull() ? QString(u""_qs) : p.van.toString(Qt::ISODate);
}

// Times are compared as text, and a bare date sorts before the times of that day. A period ending
// on the 31st is bounded by the 1st, so 23:59:59.999 on the 31st still falls inside and midnight
// after it does not.
QString totVoor(const Periode &p)
{
    return p.tot.isNull() ? QStringLiteral("9999") : p.tot.addDays(1).toString(Qt::ISODate);
}

QString csvVeld(const QString &tekst)
{
    // A field that could be taken for a formula or a separator is quoted as such.
    QString veld = tekst;
    // The apostrophe goes in before the quoting, so that it ends up inside the quotes: -a;b
    // becomes "'-a;b".
    if (!veld.isEmpty() && QStringLiteral("=+-@").contains(veld.front()))
        veld.prepend(QLatin1Char('\''));
    // Quotes inside the field are doubled before it is wrapped: a"b becomes "a""b".
    if (veld.contains(QLatin1Char(';')) || veld.contains(QLatin1Char('"'))
        || veld.contains(QLatin1Char('\n')) || veld.contains(QLatin1Char('\r')))
        veld = QLatin1Char('"') + veld.replace(QLatin1Char('"'), QStringLiteral("\"\""))
               + QLatin1Char('"');
    return veld;
}

// "AND sleutel = ?" for one child; nothing for the class.
QString voorKind(const QString &sleutel)
{
    return sleutel.isEmpty() ? QString() : QStringLiteral(" AND sleutel = ?");
}

// Goes with voorKind: both need the same `sleutel`, or the marks and the values differ in number
// and the query fails. The two bounds come first, so a statement has to name its time limits
// before the child.
QVariantList waarden(const Periode &p, const QString &sleutel)
{
    QVariantList lijst {vanaf(p), totVoor(p)};
    if (!sleutel.isEmpty())
        lijst << sleutel;
    return lijst;
}

} // namespace

Overzicht::~Overzicht()
{
    sluit();
}

// Connection names are global to the program, so they have to be removed here and not just
// forgotten. A second call finds an empty list and does nothing.
void Overzicht::sluit()
{
    for (const QString &naam : std::as_const(m_verbindingen)) {
        QSqlDatabase::database(naam, false).close();
        QSqlDatabase::removeDatabase(naam);
    }
    m_verbindingen.clear();
}

// Calls `rij` for each row of each file, with the query standing on that row. An aggregate such as
// count(*) therefore arrives once per file, and the caller has to add up or compare. A file whose
// query fails contributes no rows.
template<class F>
void Overzicht::overElkBestand(const QString &sql, const QVariantList &waarden, F &&rij) const
{
    for (const QString &naam : m_verbindingen) {
        QSqlQuery q(QSqlDatabase::database(naam, false));
        // Rows are read once from front to back, so Qt need not keep the earlier ones.
        q.setForwardOnly(true);
        q.prepare(sql);
        for (const QVariant &w : waarden)
            q.addBindValue(w);
        if (!q.exec())
            continue;
        while (q.next())
            rij(q);
    }
}

bool Overzicht::lees(const QString &map, QString *fout)
{
    sluit();
    // verander passes m_map itself as `map`, so m_map must not be cleared along with the other
    // members.
    m_map = map;
    m_aantal = 0;
    m_eerste = m_laatste = QDate();
    m_namen.clear();
    m_plaatjes.clear();
    m_gaten.clear();
    for (const QString &pad : bestanden(map)) {
        // A fresh name for each connection: addDatabase with a name in use would replace the
        // connection of another Overzicht.
        const QString naam = QStringLiteral("overzicht-") + QUuid::createUuid().toString();
        if (Database::openVoorOverzicht(naam, pad, 5000))
            m_verbindingen << naam;
    }
    // One readable file is enough to go on; the others are left out.
    if (m_verbindingen.isEmpty()) {
        if (fout)
            *fout = bestanden(map).isEmpty()
                            ? QStringLiteral("Er zijn nog geen resultaten bewaard in %1.").arg(map)
                            : QStringLiteral("De resultaten in %1 kunnen niet gelezen worden.")
                                      .arg(map);
        return false;
    }
    QString eerste;
    QString laatste;
    // A file without answers still gives a row, with count 0 and no times. Its missing minimum
    // would sort before each real time, hence the test on `van`; its missing maximum loses in
    // std::max by itself.
    overElkBestand(QStringLiteral("SELECT count(*), min(tijd), max(tijd) FROM antwoorden"), {},
                   [&](QSqlQuery &q) {
                       m_aantal += q.value(0).toInt();
                       const QString van = q.value(1).toString();
                       const QString tot = q.value(2).toString();
                       if (!van.isEmpty() && (eerste.isEmpty() || van < eerste))
                           eerste = van;
                       laatste = std::max(laatste, tot);
                   });
    m_eerste = dagVan(eerste);
    m_laatste = dagVan(laatste);
    // Each child by the name last typed, over every computer's file.
    QHash<QString, QString> laatst;
    // With max() in the list, SQLite takes the bare column `naam` from the row that holds the
    // maximum, so this is the name typed last in that file.
    overElkBestand(
            QStringLiteral("SELECT sleutel, naam, max(tijd) FROM antwoorden GROUP BY sleutel"), {},
            [&](QSqlQuery &q) {
                const QString sleutel = q.value(0).toString();
                const QString tijd = q.value(2).toString();
                // Compares the files with each other: a child last seen at 09:00 in one and at
                // 11:00 the same day in another gets the name from 11:00, whichever file comes
                // first. A new key has no time yet and passes.
                if (tijd >= laatst.value(sleutel)) {
                    laatst[sleutel] = tijd;
                    m_namen[sleutel] = q.value(1).toString().trimmed();
                }
            });
    // Each fruit by the picture last shown for it; one only ever chosen by the picture chosen.
    overElkBestand(
            QStringLiteral("SELECT gekozen, plaatje_gekozen, max(tijd) FROM antwoorden"
                           " WHERE plaatje_gekozen != '' GROUP BY gekozen"),
            {}, [&](QSqlQuery &q) { m_plaatjes[q.value(0).toString()] = q.value(1).toString(); });
    // Has to run after the query on chosen pictures, so that the picture of a fruit that was asked
    // replaces the one found there.
    overElkBestand(
            QStringLiteral("SELECT gevraagd, plaatje_gevraagd, max(tijd) FROM antwoorden"
                           " WHERE plaatje_gevraagd != '' GROUP BY gevraagd"),
            {}, [&](QSqlQuery &q) { m_plaatjes[q.value(0).toString()] = q.value(1).toString(); });
    overElkBestand(QStringLiteral("SELECT dag FROM gaten"), {}, [&](QSqlQuery &q) {
        m_gaten << QDate::fromString(q.value(0).toString(), Qt::ISODate);
    });
    // Several computers can have a gap on the same day. std::unique drops only neighbours that are
    // equal, so the sorting comes first.
    std::sort(m_gaten.begin(), m_gaten.end());
    m_gaten.erase(std::unique(m_gaten.begin(), m_gaten.end()), m_gaten.end());
    return true;
}

QStringList Overzicht::kinderen() const
{
    QStringList sleutels = m_namen.keys();
    // By the name without its letter case, as the keys are: "noor" before "Noortje".
    std::sort(sleutels.begin(), sleutels.end(), [](const QString &a, const QString &b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
    return sleutels;
}

int Overzicht::reeksen(const QString &sleutel, const Periode &periode) const
{
    // A series is played on one computer: its answers are in one file.
    int aantal = 0;
    // A series counts as soon as one of its answers falls in the period. Three series in one file
    // and two in another make five.
    overElkBestand(QStringLiteral("SELECT count(DISTINCT reeks) FROM antwoorden"
                                  " WHERE tijd >= ? AND tijd < ?")
                           + voorKind(sleutel),
                   waarden(periode, sleutel), [&](QSqlQuery &q) { aantal += q.value(0).toInt(); });
    return aantal;
}

std::vector<FruitStand> Overzicht::perFruit(const QString &sleutel, const Periode &periode) const
{
    // One child's answers in time order, over every computer's file.
    std::vector<std::tuple<QString, QString, bool>> antwoorden; // time, fruit, right
    // SQLite gives 1 or 0 for the comparison, so an answer that came too late counts as not right,
    // like a wrong one. Without a `sleutel` these are the answers of the whole class.
    overElkBestand(QStringLiteral("SELECT tijd, gevraagd, afloop = 'goed' FROM antwoorden"
                                  " WHERE tijd >= ? AND tijd < ?")
                           + voorKind(sleutel),
                   waarden(periode, sleutel), [&](QSqlQuery &q) {
                       antwoorden.emplace_back(q.value(0).toString(), q.value(1).toString(),
                                               q.value(2).toBool());
                   });
    // The trend below depends on this order, which no single file can give. Answers with equal
    // times stay in the order in which they were read.
    std::stable_sort(antwoorden.begin(), antwoorden.end(),
                     [](const auto &a, const auto &b) { return std::get<0>(a) < std::get<0>(b); });
    std::map<QString, FruitStand> standen;
    for (const auto &[tijd, fruit, goed] : antwoorden) {
        FruitStand &s = standen[fruit];
        s.fruit = fruit;
        s.plaatje = plaatje(fruit);
        ++s.gevraagd;
        s.goed += goed;
        // The newest answer stands at the right and the oldest falls off at the left: after 12
        // answers the trend holds the 3rd to the 12th, while `gevraagd` and `goed` still count all
        // 12.
        s.trend += goed ? QLatin1Char('G') : QLatin1Char('F');
        if (s.trend.size() > 10)
            s.trend.remove(0, 1);
    }
    std::vector<FruitStand> lijst;
    for (auto &[fruit, s] : standen)
        lijst.push_back(std::move(s));
    return lijst;
}

Rooster Overzicht::rooster(const QString &sleutel, const Periode &periode) const
{
    // Too late is no choice: it puts the fruit asked on the grid, but counts in no cell.
    QHash<QPair<QString, QString>, int> tellingen;
    QSet<QString> fruit;
    overElkBestand(QStringLiteral("SELECT gevraagd, gekozen, count(*) FROM antwoorden"
                                  " WHERE tijd >= ? AND tijd < ?")
                           + voorKind(sleutel) + QStringLiteral(" GROUP BY gevraagd, gekozen"),
                   waarden(periode, sleutel), [&](QSqlQuery &q) {
                       const QString gevraagd = q.value(0).toString();
                       const QString gekozen = q.value(1).toString();
                       fruit.insert(gevraagd);
                       if (gekozen.isEmpty())
                           return;
                       fruit.insert(gekozen);
                       // Added and not set, as the same pair can come from several files.
                       tellingen[{gevraagd, gekozen}] += q.value(2).toInt();
                   });
    Rooster rooster;
    rooster.fruit = fruit.values();
    std::sort(rooster.fruit.begin(), rooster.fruit.end(), [](const QString &a, const QString &b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
    const qsizetype n = rooster.fruit.size();
    // A square stored row by row: the row is the fruit asked, the column the fruit chosen. With 3
    // fruits, asked 1 and chosen 2 land at 1 * 3 + 2 = 5. Both indexes exist, as both names went
    // into `fruit` before the pair was counted.
    rooster.tellingen.assign(size_t(n * n), 0);
    for (auto it = tellingen.cbegin(); it != tellingen.cend(); ++it) {
        const qsizetype a = rooster.fruit.indexOf(it.key().first);
        const qsizetype b = rooster.fruit.indexOf(it.key().second);
        rooster.tellingen[size_t(a * n + b)] = it.value();
        // The diagonal, where the fruit chosen is the one asked, stays out: `grootste` is the
        // largest confusion, not the largest count.
        if (a != b)
            rooster.grootste = std::max(rooster.grootste, it.value());
    }
    return rooster;
}

// Pairs have a direction: a pear chosen for an apple and an apple chosen for a pear are two
// entries. Equal counts keep the order of the grid, so with counts 4, 2 and 2 and `hoeveel` 2, the
// 4 and the first 2 remain.
std::vector<Verwarring> Overzicht::meestVerward(const Rooster &r, int hoeveel)
{
    std::vector<Verwarring> lijst;
    for (int a = 0; a < r.fruit.size(); ++a) {
        for (int b = 0; b < r.fruit.size(); ++b) {
            if (a != b && r.telling(a, b) > 0)
                lijst.push_back({r.fruit[a], r.fruit[b], r.telling(a, b)});
        }
    }
    std::stable_sort(lijst.begin(), lijst.end(),
                     [](const Verwarring &x, const Verwarring &y) { return x.aantal > y.aantal; });
    if (lijst.size() > size_t(hoeveel))
        lijst.resize(size_t(hoeveel));
    return lijst;
}

std::vector<KindStand> Overzicht::klas(const Periode &periode) const
{
    // Index 0 holds both exercises together, 1 and 2 hold each apart.
    struct Telling
    {
        int antwoorden[3] {};
        int goed[3] {};
        int reeksen = 0;
    };
    QHash<QString, Telling> tellingen;
    // A series is one exercise's: counted per exercise, they add up.
    overElkBestand(QStringLiteral("SELECT sleutel, oefening, count(*), sum(afloop = 'goed'),"
                                  " count(DISTINCT reeks) FROM antwoorden"
                                  " WHERE tijd >= ? AND tijd < ? GROUP BY sleutel, oefening"),
                   waarden(periode, {}), [&](QSqlQuery &q) {
                       Telling &t = tellingen[q.value(0).toString()];
                       // An exercise number other than 2 is counted under 1, which also keeps the
                       // index within the arrays.
                       const int oef = q.value(1).toInt() == 2 ? 2 : 1;
                       // Each row counts twice, in the total and in its own exercise. With 8 of 10
                       // right in exercise 1 and 1 of 5 in exercise 2, the totals are 9 of 15 and
                       // the shares 0.6, 0.8 and 0.2.
                       for (int i : {0, oef}) {
                           t.antwoorden[i] += q.value(2).toInt();
                           t.goed[i] += q.value(3).toInt();
                       }
                       t.reeksen += q.value(4).toInt();
                   });
    const auto aandeel = [](int goed, int antwoorden) {
        // -1 means no answers, to be told apart from 0, where each answer was wrong.
        return antwoorden ? double(goed) / antwoorden : -1.0;
    };
    std::vector<KindStand> lijst;
    // Goes by kinderen for its order, as a QHash has none. A child without answers in the period
    // gets no row.
    for (const QString &sleutel : kinderen()) {
        const auto it = tellingen.constFind(sleutel);
        if (it == tellingen.constEnd())
            continue;
        KindStand k;
        k.sleutel = sleutel;
        k.naam = naamVan(sleutel);
        k.reeksen = it->reeksen;
        k.antwoorden = it->antwoorden[0];
        k.goed = aandeel(it->goed[0], it->antwoorden[0]);
        k.goedOefening1 = aandeel(it->goed[1], it->antwoorden[1]);
        k.goedOefening2 = aandeel(it->goed[2], it->antwoorden[2]);
        lijst.push_back(k);
    }
    return lijst;
}

// The days come out in rising order and without doubles, as lees left them in m_gaten.
QList<QDate> Overzicht::gaten(const Periode &periode) const
{
    QList<QDate> dagen;
    for (QDate dag : m_gaten) {
        if (periode.bevat(dag))
            dagen << dag;
    }
    return dagen;
}

QByteArray Overzicht::csv(const QString &sleutel, const Periode &periode) const
{
    std::vector<std::pair<QString, QString>> rijen; // time, line
    // The ten columns have to stay in step with the headings below and with the loop that reads
    // them.
    overElkBestand(QStringLiteral("SELECT naam, tijd, oefening, gevraagd, gekozen, afloop, ms,"
                                  " manier, computer, reeks FROM antwoorden"
                                  " WHERE tijd >= ? AND tijd < ?")
                           + voorKind(sleutel),
                   waarden(periode, sleutel), [&](QSqlQuery &q) {
                       QStringList velden;
                       for (int i = 0; i < 10; ++i)
                           velden << csvVeld(q.value(i).toString());
                       // The time is kept beside the line because the line begins with the name
                       // and cannot itself be sorted by time.
                       rijen.emplace_back(q.value(1).toString(), velden.join(QLatin1Char(';')));
                   });
    // In time order across computers.
    std::stable_sort(rijen.begin(), rijen.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList regels {QStringLiteral("naam;tijd;oefening;gevraagd;gekozen;uitkomst;tijd (ms);"
                                       "manier;computer;reeks")};
    for (const auto &[tijd, regel] : rijen)
        regels << regel;
    // A byte-order mark, so that a spreadsheet reads the names as UTF-8.
    return "\xEF\xBB\xBF" + regels.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

// Each file has a transaction of its own. When one fails, that file is rolled back and the rest
// are not tried, but files committed before it stay changed. `verandering` gets a query that is
// not yet prepared and returns false to have its file rolled back.
template<class F>
bool Overzicht::verander(F &&verandering, QString *fout)
{
    bool gelukt = true;
    for (const QString &naam : std::as_const(m_verbindingen)) {
        QSqlDatabase db = QSqlDatabase::database(naam, false);
        QSqlQuery q(db);
        if (!db.transaction() || !verandering(q) || !db.commit()) {
            if (fout)
                *fout = QStringLiteral("%1 kon niet veranderd worden: %2")
                                .arg(db.databaseName(), q.lastError().text().trimmed());
            db.rollback();
            gelukt = false;
            break;
        }
    }
    // Read anew, so that the view shows what the files now hold.
    lees(m_map);
    // Tells whether the change worked, not whether the reading did. Reading had to wait for the
    // end of the loop: it closes the connections and refills the list that the loop walks.
    return gelukt;
}

// Days with gaps stay, as they are not kept per child.
bool Overzicht::wisKind(const QString &sleutel, QString *fout)
{
    return verander(
            [&](QSqlQuery &q) {
                q.prepare(QStringLiteral("DELETE FROM antwoorden WHERE sleutel = ?"));
                q.addBindValue(sleutel);
                return q.exec();
            },
            fout);
}

// `dag` itself stays: its times begin with the same text and are longer, so they are not smaller.
// Answers and gaps go in one transaction per file, so if the second statement fails the first is
// undone too.
bool Overzicht::wisVoor(QDate dag, QString *fout)
{
    return verander(
            [&](QSqlQuery &q) {
                q.prepare(QStringLiteral("DELETE FROM antwoorden WHERE tijd < ?"));
                q.addBindValue(dag.toString(Qt::ISODate));
                if (!q.exec())
                    return false;
                q.prepare(QStringLiteral("DELETE FROM gaten WHERE dag < ?"));
                q.addBindValue(dag.toString(Qt::ISODate));
                return q.exec();
            },
            fout);
}

// The moved answers get the name of `naar` as well as its key. lees shows the name typed last, so
// otherwise the old name would return whenever the newest answer was a moved one. Once its answers
// have moved, `van` is gone from kinderen.
bool Overzicht::voegSamen(const QString &van, const QString &naar, QString *fout)
{
    const QString naam = naamVan(naar);
    return verander(
            [&](QSqlQuery &q) {
                q.prepare(QStringLiteral(
                        "UPDATE antwoorden SET sleutel = ?, naam = ? WHERE sleutel = ?"));
                q.addBindValue(naar);
                q.addBindValue(naam);
                q.addBindValue(van);
                return q.exec();
            },
            fout);
}

} // namespace Resultaten
