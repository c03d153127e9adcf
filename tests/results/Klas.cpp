/*
 * Fills a folder with a reproducible set of results: pictures first, then a SQLite database whose
 * rows follow from child, day and question number alone. `maak` draws from the same fruit list for
 * pictures and answers, so picture paths match the files it saved. One flag, `gelukt`, runs
 * through opening, inserting and committing, and the first failure stops all loops.
 */
#include "Klas.h"

#include "results/Database.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QSqlDatabase>

#include <algorithm>

namespace Klas {

const QStringList &fruit()
{
    // Order matters: questions pick by index. The special cases need banaan (1), kiwi (3) and
    // limoen (4), so with fewer than five kinds limoen is not asked.
    static const QStringList lijst {
            QStringLiteral("appel"), QStringLiteral("banaan"), QStringLiteral("citroen"),
            QStringLiteral("kiwi"), QStringLiteral("limoen"), QStringLiteral("peer"),
            QStringLiteral("pruim"), QStringLiteral("sinaasappel"),
            // More kinds, for a grid as large as a real set's.
            QStringLiteral("aardbei"), QStringLiteral("ananas"), QStringLiteral("avocado"),
            QStringLiteral("bosbessen"), QStringLiteral("druiven"), QStringLiteral("framboos"),
            QStringLiteral("granaatappel"), QStringLiteral("grapefruit"), QStringLiteral("kersen"),
            QStringLiteral("kokosnoot"), QStringLiteral("mandarijn"), QStringLiteral("mango"),
            QStringLiteral("meloen"), QStringLiteral("perzik"), QStringLiteral("watermeloen")};
    return lijst;
}

const QStringList &kinderen()
{
    static const QStringList lijst
            = QStringLiteral("Noor Sem Daan Emma Lucas Julia Finn Tess Milan Sara Levi Zoë Bram "
                             "Lotte Jesse Fleur "
                             "Thijs Eva Ruben Lisa Max Anna Luuk Mila Noortje")
                      .split(QLatin1Char(' '));
    return lijst;
}

QDate eersteDag()
{
    return QDate(2026, 3, 2);
}

bool maak(const QString &map, int dagen, int perDag, int soorten)
{
    QDir().mkpath(map + QStringLiteral("/Beeld"));
    // Keeps the hue division and `q % soorten` from dividing by zero, and the index inside the
    // list.
    soorten = std::clamp(soorten, 1, int(fruit().size()));
    for (int i = 0; i < soorten; ++i) {
        QImage beeld(48, 48, QImage::Format_RGB32);
        beeld.fill(QColor::fromHsv(i * 360 / soorten, 200, 230));
        // Also catches a folder that could not be made, as saving then fails.
        if (!beeld.save(QStringLiteral("%1/Beeld/%2.png").arg(map, fruit()[i])))
            return false;
    }
    const QString verbinding = QStringLiteral("klas");
    bool gelukt = false;
    {
        // The inner block ends this handle's life before `removeDatabase`, which needs the
        // connection unused.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbinding);
        db.setDatabaseName(QDir(map).filePath(QStringLiteral("resultaten.sqlite")));
        // Tables must exist before the transaction that holds every row; closing without a commit
        // leaves none of the rows behind.
        gelukt = db.open() && Resultaten::Database::maakTabellen(db) && db.transaction();
        const auto plaatje = [&](const QString &f) {
            return f.isEmpty() ? QString() : QStringLiteral("%1/Beeld/%2.png").arg(map, f);
        };
        for (int k = 0; gelukt && k < kinderen().size(); ++k) {
            for (int d = 0; gelukt && d < dagen; ++d) {
                // School days only: Monday to Friday, week after week.
                const QDate dag = eersteDag().addDays(d / 5 * 7 + d % 5);
                for (int n = 0; gelukt && n < perDag; ++n) {
                    // With ten a day, day 1 and n 3 give q 13: fruit 5 (peer), exercise 2, rule
                    // 14, 3300 ms.
                    const int q = d * perDag + n;
                    Resultaten::Antwoord a;
                    a.naam = k == 0 && d >= 3 ? QStringLiteral("noor ") : kinderen()[k];
                    // Each child starts ten minutes after the previous one; child 1, n 3 answers
                    // at 9:11:00.
                    a.tijd = QDateTime(dag, QTime(9, 0)).addSecs(k * 600 + n * 20);
                    a.oefening = q % 2 ? 2 : 1;
                    a.vragenMap = map;
                    a.regel = q % 23 + 1;
                    a.gevraagd = fruit()[q % soorten];
                    a.gekozen = a.gevraagd;
                    a.afloop = Resultaten::Afloop::Goed;
                    if (k == 0 && a.gevraagd == QLatin1String("limoen"))
                        a.gekozen = QStringLiteral("citroen");
                    if (k == 1 && d < 2 && a.gevraagd == QLatin1String("kiwi"))
                        a.gekozen = QStringLiteral("appel");
                    // Tested before the comparison, because the cleared choice also differs from
                    // the question and would count as Fout.
                    if (k == 2 && a.gevraagd == QLatin1String("banaan")) {
                        a.gekozen.clear();
                        a.afloop = Resultaten::Afloop::TijdOm;
                    } else if (a.gekozen != a.gevraagd) {
                        a.afloop = Resultaten::Afloop::Fout;
                    }
                    a.plaatjeGevraagd = plaatje(a.gevraagd);
                    a.plaatjeGekozen = a.oefening == 2 ? plaatje(a.gekozen) : QString();
                    a.ms = 1500 + q % 7 * 300;
                    // One series per child per day, so series and number together identify an
                    // answer.
                    a.reeks = QStringLiteral("%1-%2").arg(k).arg(d);
                    a.nummer = n + 1;
                    a.computer = QStringLiteral("klas%1").arg(k % 4);
                    QString fout;
                    gelukt = Resultaten::Database::voegToe(db, a, fout);
                }
            }
        }
        // The gap joins the same transaction, so it is stored with the answers or not at all.
        gelukt = gelukt && Resultaten::Database::voegGatToe(db, eersteDag().addDays(3))
                 && db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(verbinding);
    return gelukt;
}

} // namespace Klas
