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

// A connection of its own for each file, gone when this goes.
class Verbinding
{
public:
    explicit Verbinding(const QString &bestand)
        : m_naam(QStringLiteral("overzicht-") + QUuid::createUuid().toString())
    {
        m_open = Database::openVoorOverzicht(m_naam, bestand, 5000);
    }
    ~Verbinding()
    {
        if (m_open) {
            QSqlDatabase::database(m_naam, false).close();
            QSqlDatabase::removeDatabase(m_naam);
        }
    }
    bool open() const { return m_open; }
    QSqlDatabase db() const { return QSqlDatabase::database(m_naam, false); }

private:
    QString m_naam;
    bool m_open = false;
};

// The same texts come back in thousands of rows: each is held once.
class Gedeeld
{
public:
    QString operator()(const QString &tekst)
    {
        auto it = m_teksten.constFind(tekst);
        if (it != m_teksten.constEnd())
            return *it;
        m_teksten.insert(tekst, tekst);
        return tekst;
    }

private:
    QHash<QString, QString> m_teksten;
};

QDate dagVan(const QString &tijd)
{
    // yyyy-MM-dd at the start: read directly, it is done for every row.
    return QDate(QStringView(tijd).mid(0, 4).toInt(), QStringView(tijd).mid(5, 2).toInt(),
                 QStringView(tijd).mid(8, 2).toInt());
}

QString csvVeld(const QString &tekst)
{
    // A field that could be taken for a formula or a separator is quoted as such.
    QString veld = tekst;
    if (!veld.isEmpty() && QStringLiteral("=+-@").contains(veld.front()))
        veld.prepend(QLatin1Char('\''));
    if (veld.contains(QLatin1Char(';')) || veld.contains(QLatin1Char('"'))
        || veld.contains(QLatin1Char('\n')) || veld.contains(QLatin1Char('\r')))
        veld = QLatin1Char('"') + veld.replace(QLatin1Char('"'), QStringLiteral("\"\""))
               + QLatin1Char('"');
    return veld;
}

} // namespace

bool Overzicht::lees(const QString &map, QString *fout)
{
    m_map = map;
    m_rijen.clear();
    m_namen.clear();
    m_plaatjes.clear();
    m_gaten.clear();
    const QStringList paden = bestanden(map);
    if (paden.isEmpty()) {
        if (fout)
            *fout = QStringLiteral("Er zijn nog geen resultaten bewaard in %1.").arg(map);
        return false;
    }
    Gedeeld gedeeld;
    int gelezen = 0;
    for (const QString &pad : paden) {
        Verbinding verbinding(pad);
        if (!verbinding.open())
            continue;
        ++gelezen;
        QSqlQuery q(verbinding.db());
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT sleutel, naam, tijd, oefening, gevraagd, gekozen,"
                              " plaatje_gevraagd, plaatje_gekozen, afloop, ms, manier, reeks"
                              " FROM antwoorden ORDER BY tijd"));
        while (q.next()) {
            Rij r;
            r.sleutel = gedeeld(q.value(0).toString());
            r.naam = gedeeld(q.value(1).toString().trimmed());
            r.tijd = q.value(2).toString();
            r.dag = dagVan(r.tijd);
            r.oefening = q.value(3).toInt();
            r.gevraagd = gedeeld(q.value(4).toString());
            r.gekozen = gedeeld(q.value(5).toString());
            r.plaatjeGevraagd = gedeeld(q.value(6).toString());
            r.plaatjeGekozen = gedeeld(q.value(7).toString());
            r.afloop = afloopVan(q.value(8).toString());
            r.ms = q.value(9).toInt();
            r.manier = manierVan(q.value(10).toString());
            r.reeks = gedeeld(q.value(11).toString());
            m_rijen.push_back(std::move(r));
        }
        q.exec(QStringLiteral("SELECT dag FROM gaten"));
        while (q.next())
            m_gaten << QDate::fromString(q.value(0).toString(), Qt::ISODate);
    }
    if (gelezen == 0) {
        if (fout)
            *fout = QStringLiteral("De resultaten in %1 kunnen niet gelezen worden.").arg(map);
        return false;
    }
    // Files of several computers: one time line.
    if (paden.size() > 1)
        std::stable_sort(m_rijen.begin(), m_rijen.end(),
                         [](const Rij &a, const Rij &b) { return a.tijd < b.tijd; });
    for (const Rij &r : m_rijen) {
        m_namen[r.sleutel] = r.naam;
        if (!r.plaatjeGevraagd.isEmpty())
            m_plaatjes[r.gevraagd] = r.plaatjeGevraagd;
    }
    // A fruit only ever chosen, never asked, is known by the picture chosen.
    for (const Rij &r : m_rijen) {
        if (!r.gekozen.isEmpty() && !r.plaatjeGekozen.isEmpty() && !m_plaatjes.contains(r.gekozen))
            m_plaatjes[r.gekozen] = r.plaatjeGekozen;
    }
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
    QSet<QString> gezien;
    for (const Rij &r : m_rijen) {
        if (r.sleutel == sleutel && periode.bevat(r.dag))
            gezien.insert(r.reeks);
    }
    return int(gezien.size());
}

std::vector<FruitStand> Overzicht::perFruit(const QString &sleutel, const Periode &periode) const
{
    std::map<QString, FruitStand> standen;
    for (const Rij &r : m_rijen) {
        if (r.sleutel != sleutel || !periode.bevat(r.dag))
            continue;
        FruitStand &s = standen[r.gevraagd];
        s.fruit = r.gevraagd;
        s.plaatje = plaatje(r.gevraagd);
        ++s.gevraagd;
        const bool goed = r.afloop == Afloop::Goed;
        s.goed += goed;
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
    QSet<QString> fruit;
    for (const Rij &r : m_rijen) {
        if ((sleutel.isEmpty() || r.sleutel == sleutel) && periode.bevat(r.dag)) {
            fruit.insert(r.gevraagd);
            if (!r.gekozen.isEmpty())
                fruit.insert(r.gekozen);
        }
    }
    Rooster rooster;
    rooster.fruit = fruit.values();
    std::sort(rooster.fruit.begin(), rooster.fruit.end(), [](const QString &a, const QString &b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
    const qsizetype n = rooster.fruit.size();
    rooster.tellingen.assign(size_t(n * n), 0);
    QHash<QString, int> plaats;
    for (int i = 0; i < n; ++i)
        plaats.insert(rooster.fruit[i], i);
    for (const Rij &r : m_rijen) {
        // Too late is no choice: it has no column.
        if ((!sleutel.isEmpty() && r.sleutel != sleutel) || r.gekozen.isEmpty()
            || !periode.bevat(r.dag))
            continue;
        const int a = plaats.value(r.gevraagd);
        const int b = plaats.value(r.gekozen);
        int &telling = rooster.tellingen[size_t(a * n + b)];
        ++telling;
        if (a != b)
            rooster.grootste = std::max(rooster.grootste, telling);
    }
    return rooster;
}

std::vector<Verwarring> Overzicht::meestVerward(const QString &sleutel, const Periode &periode,
                                                int hoeveel) const
{
    const Rooster r = rooster(sleutel, periode);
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
    struct Telling
    {
        int antwoorden[3] {};
        int goed[3] {};
        QSet<QString> reeksen;
    };
    QHash<QString, Telling> tellingen;
    for (const Rij &r : m_rijen) {
        if (!periode.bevat(r.dag))
            continue;
        Telling &t = tellingen[r.sleutel];
        const int goed = r.afloop == Afloop::Goed;
        const int oef = r.oefening == 2 ? 2 : 1;
        ++t.antwoorden[0];
        ++t.antwoorden[oef];
        t.goed[0] += goed;
        t.goed[oef] += goed;
        t.reeksen.insert(r.reeks);
    }
    const auto aandeel = [](int goed, int antwoorden) {
        return antwoorden ? double(goed) / antwoorden : -1.0;
    };
    std::vector<KindStand> lijst;
    for (const QString &sleutel : kinderen()) {
        const auto it = tellingen.constFind(sleutel);
        if (it == tellingen.constEnd())
            continue;
        KindStand k;
        k.sleutel = sleutel;
        k.naam = naamVan(sleutel);
        k.reeksen = int(it->reeksen.size());
        k.antwoorden = it->antwoorden[0];
        k.goed = aandeel(it->goed[0], it->antwoorden[0]);
        k.goedOefening1 = aandeel(it->goed[1], it->antwoorden[1]);
        k.goedOefening2 = aandeel(it->goed[2], it->antwoorden[2]);
        lijst.push_back(k);
    }
    return lijst;
}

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
    QStringList regels {
            QStringLiteral("naam;tijd;oefening;gevraagd;gekozen;uitkomst;tijd (ms);manier;reeks")};
    for (const Rij &r : m_rijen) {
        if ((!sleutel.isEmpty() && r.sleutel != sleutel) || !periode.bevat(r.dag))
            continue;
        regels << QStringList {csvVeld(r.naam),
                               r.tijd,
                               QString::number(r.oefening),
                               csvVeld(r.gevraagd),
                               csvVeld(r.gekozen),
                               woord(r.afloop),
                               QString::number(r.ms),
                               woord(r.manier),
                               csvVeld(r.reeks)}
                          .join(QLatin1Char(';'));
    }
    // A byte-order mark, so that a spreadsheet reads the names as UTF-8.
    return "\xEF\xBB\xBF" + regels.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

template<class F>
bool Overzicht::overal(F &&verandering, QString *fout)
{
    for (const QString &pad : bestanden(m_map)) {
        Verbinding verbinding(pad);
        QSqlQuery q(verbinding.db());
        if (!verbinding.open() || !verandering(q)) {
            if (fout)
                *fout = QStringLiteral("%1 kon niet veranderd worden: %2")
                                .arg(pad, q.lastError().text().trimmed());
            return false;
        }
    }
    // Read anew, so that the view shows what the files now hold.
    lees(m_map);
    return true;
}

bool Overzicht::wisKind(const QString &sleutel, QString *fout)
{
    return overal(
            [&](QSqlQuery &q) {
                q.prepare(QStringLiteral("DELETE FROM antwoorden WHERE sleutel = ?"));
                q.addBindValue(sleutel);
                return q.exec();
            },
            fout);
}

bool Overzicht::wisVoor(QDate dag, QString *fout)
{
    return overal(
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

bool Overzicht::voegSamen(const QString &van, const QString &naar, QString *fout)
{
    const QString naam = naamVan(naar);
    return overal(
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
