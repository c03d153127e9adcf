#pragma once

#include "Resultaten.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

// What the teacher's view shows, read from every results file in a folder: per child, the class
// at a glance, and which fruit was taken for which. No widget: the view only draws it.
namespace Resultaten {

// Days from `van` to `tot`, both counted; a null date leaves that side open.
struct Periode
{
    QDate van;
    QDate tot;
    bool bevat(QDate dag) const
    {
        return (van.isNull() || dag >= van) && (tot.isNull() || dag <= tot);
    }
};

// One fruit for one child: how often it was asked, how often right, and the last ten answers,
// oldest first ('G' right, 'F' wrong or too late).
struct FruitStand
{
    QString fruit;
    QString plaatje;
    int gevraagd = 0;
    int goed = 0;
    QString trend;
    double aandeel() const { return gevraagd ? double(goed) / gevraagd : 0; }
};

// One child in the class list: series played, answers, and the share right in all and per
// exercise (-1 where there are none).
struct KindStand
{
    QString sleutel;
    QString naam;
    int reeksen = 0;
    int antwoorden = 0;
    double goed = -1;
    double goedOefening1 = -1;
    double goedOefening2 = -1;
};

// Fruit asked against answer chosen: the same fruit on both axes, counts in between.
struct Rooster
{
    QStringList fruit; // both axes, in alphabetical order
    std::vector<int> tellingen; // row = asked, column = chosen
    int telling(int gevraagd, int gekozen) const
    {
        return tellingen[size_t(gevraagd * fruit.size() + gekozen)];
    }
    int grootste = 0; // the largest count off the diagonal
};

struct Verwarring
{
    QString gevraagd;
    QString gekozen;
    int aantal = 0;
};

// Figures are counted by SQLite itself, file by file, and added up: a year of a class is a
// hundred thousand answers, and none of them needs to be held here.
class Overzicht
{
public:
    Overzicht() = default;
    ~Overzicht();
    Overzicht(const Overzicht &) = delete;
    Overzicht &operator=(const Overzicht &) = delete;

    // Opens every results file in `map`; false with `fout` when none could be read.
    bool lees(const QString &map, QString *fout = nullptr);

    int aantal() const { return m_aantal; }
    // The first and the last day with answers; null when there are none.
    QDate eersteDag() const { return m_eerste; }
    QDate laatsteDag() const { return m_laatste; }

    // Every child, by name without its letter case.
    QStringList kinderen() const;
    // The name a child last typed.
    QString naamVan(const QString &sleutel) const { return m_namen.value(sleutel); }
    // The picture of a fruit, as last shown for it.
    QString plaatje(const QString &fruit) const { return m_plaatjes.value(fruit); }

    int reeksen(const QString &sleutel, const Periode &periode) const;
    std::vector<FruitStand> perFruit(const QString &sleutel, const Periode &periode) const;
    // For one child, or the whole class when `sleutel` is empty.
    Rooster rooster(const QString &sleutel, const Periode &periode) const;
    // The `hoeveel` largest counts off the grid's diagonal, largest first.
    static std::vector<Verwarring> meestVerward(const Rooster &rooster, int hoeveel);
    std::vector<KindStand> klas(const Periode &periode) const;
    // Days on which an answer could not be written at once.
    QList<QDate> gaten(const Periode &periode) const;

    // The answers as a spreadsheet reads them: one line each, ";"-separated, UTF-8.
    QByteArray csv(const QString &sleutel, const Periode &periode) const;

    // Changes in every file of the folder, and reads them anew; false with `fout` when a file
    // refused.
    bool wisKind(const QString &sleutel, QString *fout = nullptr);
    bool wisVoor(QDate dag, QString *fout = nullptr);
    // The answers of `van` become `naar`'s: two spellings of one child.
    bool voegSamen(const QString &van, const QString &naar, QString *fout = nullptr);

private:
    void sluit();
    // Runs `sql` with `waarden` on every file; `rij` takes each row of each.
    template<class F>
    void overElkBestand(const QString &sql, const QVariantList &waarden, F &&rij) const;
    template<class F>
    bool verander(F &&verandering, QString *fout);

    QString m_map;
    QStringList m_verbindingen; // one open connection a file
    int m_aantal = 0;
    QDate m_eerste;
    QDate m_laatste;
    QHash<QString, QString> m_namen;
    QHash<QString, QString> m_plaatjes;
    QList<QDate> m_gaten;
};

} // namespace Resultaten
