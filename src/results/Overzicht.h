#pragma once

#include "Resultaten.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// What the teacher's view shows, read from every results file in a folder: per child, the class
// at a glance, and which fruit was taken for which. No widget: the view only draws it.
namespace Resultaten {

struct Rij
{
    QString sleutel;
    QString naam; // as typed
    QString tijd; // local, ISO: sorts as it reads
    QDate dag;
    int oefening = 1;
    QString gevraagd;
    QString gekozen; // empty when the time ran out
    QString plaatjeGevraagd;
    QString plaatjeGekozen;
    Afloop afloop = Afloop::Fout;
    int ms = 0;
    Manier manier = Manier::Muis;
    QString reeks;
};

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

class Overzicht
{
public:
    // Reads every results file in `map`; false with `fout` when none could be read.
    bool lees(const QString &map, QString *fout = nullptr);
    const std::vector<Rij> &rijen() const { return m_rijen; }

    // Every child, by name as last typed.
    QStringList kinderen() const;
    QString naamVan(const QString &sleutel) const { return m_namen.value(sleutel); }
    // The picture of a fruit, as last asked.
    QString plaatje(const QString &fruit) const { return m_plaatjes.value(fruit); }

    int reeksen(const QString &sleutel, const Periode &periode) const;
    std::vector<FruitStand> perFruit(const QString &sleutel, const Periode &periode) const;
    // For one child, or the whole class when `sleutel` is empty.
    Rooster rooster(const QString &sleutel, const Periode &periode) const;
    std::vector<Verwarring> meestVerward(const QString &sleutel, const Periode &periode,
                                         int hoeveel) const;
    std::vector<KindStand> klas(const Periode &periode) const;
    // Days on which an answer could not be written at once.
    QList<QDate> gaten(const Periode &periode) const;

    // The answers as a spreadsheet reads them: one line each, ";"-separated, UTF-8.
    QByteArray csv(const QString &sleutel, const Periode &periode) const;

    // Changes in every file of the folder; false with `fout` when a file refused.
    bool wisKind(const QString &sleutel, QString *fout = nullptr);
    bool wisVoor(QDate dag, QString *fout = nullptr);
    // The answers of `van` become `naar`'s: two spellings of one child.
    bool voegSamen(const QString &van, const QString &naar, QString *fout = nullptr);

private:
    template<class F>
    bool overal(F &&verandering, QString *fout);

    QString m_map;
    std::vector<Rij> m_rijen; // in time order
    QHash<QString, QString> m_namen;
    QHash<QString, QString> m_plaatjes;
    QList<QDate> m_gaten;
};

} // namespace Resultaten
