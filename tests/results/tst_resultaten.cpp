// The results store under every fault a school meets: a folder that cannot be written, a full
// disk, a damaged file, another computer writing at once, a locked file, a share that goes away,
// a share that cannot lock, and a crash mid-series. Play never waits on any of them.
#include "support/StandardError.h"

#include "results/Resultaten.h"
#include "toolkit/core/ForTests.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

namespace {

const QDate Maandag(2026, 3, 2);

Resultaten::Antwoord antwoord(const QString &reeks, int nummer)
{
    Resultaten::Antwoord a;
    a.naam = QStringLiteral("Noor");
    a.tijd = QDateTime(Maandag, QTime(10, 0)).addSecs(nummer * 10);
    a.reeks = reeks;
    a.nummer = nummer;
    a.gevraagd = QStringLiteral("limoen");
    a.gekozen = QStringLiteral("citroen");
    return a;
}

// What a results file holds, read as any other program would.
struct Inhoud
{
    int rijen = 0;
    int dubbel = 0; // answers of one series and number stored more than once
    QStringList gaten;
    QString controle; // SQLite's own check
};

Inhoud lees(const QString &bestand)
{
    Inhoud inhoud;
    {
        QSqlDatabase db
                = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lezer"));
        db.setDatabaseName(bestand);
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral(
                    "SELECT count(*), count(*) - count(DISTINCT reeks || '/' || nummer)"
                    " FROM antwoorden"));
            if (q.next()) {
                inhoud.rijen = q.value(0).toInt();
                inhoud.dubbel = q.value(1).toInt();
            }
            q.exec(QStringLiteral("SELECT dag FROM gaten ORDER BY dag"));
            while (q.next())
                inhoud.gaten << q.value(0).toString();
            q.exec(QStringLiteral("PRAGMA integrity_check"));
            if (q.next())
                inhoud.controle = q.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("lezer"));
    return inhoud;
}

enum class Fout {
    Geen,
    MapIsBestand, // the folder set cannot be written: a file stands in its place
    BestandIsMap, // the results file cannot be opened
    SchijfVol,
    Beschadigd,
    Vergrendeld, // another program holds the file's write lock
    MapVerdwijnt, // the share goes away mid-series and comes back
    TweeSchrijvers, // another computer writes to the same file at the same time
    GeenVergrendeling, // the share's file system cannot lock
};

} // namespace

Q_DECLARE_METATYPE(Fout)

class TstResultaten : public QObject
{
    Q_OBJECT

    QTemporaryDir m_gegevens; // the user's data folder
    std::optional<QTemporaryDir> m_tijdelijk;
    QString m_map; // the class's folder on the share

    QString pad(const QString &naam) const { return QDir(m_map).filePath(naam); }

    static QStringList schrijver(const QString &map, const QString &reeks, int aantal,
                                 bool blijf = false)
    {
        QStringList args {map, reeks, QString::number(aantal)};
        if (blijf)
            args << QStringLiteral("blijf");
        return args;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_gegevens.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_gegevens.path()));
    }

    void init()
    {
        Toolkit::resetForTests();
        m_tijdelijk.emplace();
        m_map = m_tijdelijk->filePath(QStringLiteral("klas"));
        QVERIFY(QDir().mkpath(m_map));
    }

    void cleanup() { Toolkit::resetForTests(); }

    void fouten_data()
    {
        QTest::addColumn<Fout>("fout");
        QTest::addColumn<int>("gehouden"); // held in memory at the series' end, the fault still on
        QTest::addColumn<int>("bewaard"); // in the folder's files once the fault is gone
        QTest::addColumn<bool>("gat"); // the day is marked as maybe missing results
        QTest::addColumn<int>("regels"); // lines on standard error
        QTest::addColumn<QString>("bestand"); // the file written

        const QString gedeeld = QStringLiteral("resultaten.sqlite");
        QTest::addRow("geen") << Fout::Geen << 0 << 6 << false << 0 << gedeeld;
        QTest::addRow("map_is_bestand") << Fout::MapIsBestand << 6 << 6 << true << 1 << gedeeld;
        QTest::addRow("bestand_is_map") << Fout::BestandIsMap << 6 << 6 << true << 1 << gedeeld;
        QTest::addRow("schijf_vol") << Fout::SchijfVol << 4 << 6 << true << 1 << gedeeld;
        QTest::addRow("beschadigd") << Fout::Beschadigd << 0 << 6 << false << 1 << gedeeld;
        QTest::addRow("vergrendeld") << Fout::Vergrendeld << 4 << 6 << true << 1 << gedeeld;
        QTest::addRow("map_verdwijnt") << Fout::MapVerdwijnt << 4 << 6 << true << 1 << gedeeld;
        QTest::addRow("twee_schrijvers")
                << Fout::TweeSchrijvers << 0 << 46 << false << 0 << gedeeld;
        QTest::addRow("geen_vergrendeling")
                << Fout::GeenVergrendeling << 0 << 6 << false << 0
                << Resultaten::computerBestand(Resultaten::computerNaam());
    }

    // A series of six answers with the fault coming before it or after the second answer; the
    // fault then goes, and the next series' end writes what was held.
    void fouten()
    {
        QFETCH(Fout, fout);
        QFETCH(int, gehouden);
        QFETCH(int, bewaard);
        QFETCH(bool, gat);
        QFETCH(int, regels);
        QFETCH(QString, bestand);

        const QString weg = m_map + QStringLiteral("-weg");
        QProcess ander;
        std::optional<QSqlDatabase> slot;
        std::function<void()> herstel = [] {
        };
        switch (fout) {
        case Fout::MapIsBestand:
            QVERIFY(QDir(m_map).removeRecursively());
            QVERIFY(QFile(m_map).open(QIODevice::WriteOnly));
            herstel = [this] {
                QFile::remove(m_map);
                QDir().mkpath(m_map);
            };
            break;
        case Fout::BestandIsMap:
            QVERIFY(QDir().mkpath(pad(QStringLiteral("resultaten.sqlite"))));
            herstel = [this] {
                QDir(pad(QStringLiteral("resultaten.sqlite"))).removeRecursively();
            };
            break;
        case Fout::Beschadigd: {
            QFile kapot(pad(QStringLiteral("resultaten.sqlite")));
            QVERIFY(kapot.open(QIODevice::WriteOnly));
            kapot.write(QByteArray(8192, 'x'));
            break;
        }
        case Fout::GeenVergrendeling:
            Resultaten::noLockingForTests(true);
            break;
        default:
            break;
        }

        TestSupport::StandardError fouten;
        Resultaten::zetAan(true, m_map);
        const QString reeks = Resultaten::nieuweReeks();
        for (int nummer = 1; nummer <= 6; ++nummer) {
            if (nummer == 1 && fout == Fout::TweeSchrijvers) {
                ander.start(QStringLiteral(SCHRIJVER),
                            schrijver(m_map, Resultaten::nieuweReeks(), 40));
                QVERIFY(ander.waitForStarted());
                herstel = [&ander] {
                    ander.waitForFinished();
                };
            }
            if (nummer == 3) {
                // The first two are in before anything goes wrong.
                Resultaten::wacht();
                switch (fout) {
                case Fout::SchijfVol:
                    Resultaten::diskFullForTests(true);
                    herstel = [] {
                        Resultaten::diskFullForTests(false);
                    };
                    break;
                case Fout::Vergrendeld:
                    slot = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                     QStringLiteral("slot"));
                    slot->setDatabaseName(pad(QStringLiteral("resultaten.sqlite")));
                    QVERIFY(slot->open());
                    QVERIFY(QSqlQuery(*slot).exec(QStringLiteral("BEGIN EXCLUSIVE")));
                    herstel = [&slot] {
                        QSqlQuery(*slot).exec(QStringLiteral("COMMIT"));
                        slot->close();
                        slot.reset();
                        QSqlDatabase::removeDatabase(QStringLiteral("slot"));
                    };
                    break;
                case Fout::MapVerdwijnt:
                    QVERIFY(QDir().rename(m_map, weg));
                    herstel = [this, weg] {
                        QDir().rename(weg, m_map);
                    };
                    break;
                default:
                    break;
                }
            }
            Resultaten::bewaar(antwoord(reeks, nummer));
        }
        Resultaten::reeksKlaar();
        Resultaten::wacht();
        QCOMPARE(Resultaten::inGeheugen(), gehouden);

        herstel();
        // The next series' end.
        Resultaten::reeksKlaar();
        Resultaten::wacht();
        QCOMPARE(Resultaten::inGeheugen(), 0);
        Resultaten::zetAan(false);
        QCOMPARE(fouten.releaseLines().size(), regels);

        QVERIFY(QFileInfo::exists(pad(bestand)));
        int rijen = 0;
        QStringList gaten;
        for (const QString &b : Resultaten::bestanden(m_map)) {
            const Inhoud inhoud = lees(b);
            QCOMPARE(inhoud.controle, QStringLiteral("ok"));
            QCOMPARE(inhoud.dubbel, 0);
            rijen += inhoud.rijen;
            gaten += inhoud.gaten;
        }
        QCOMPARE(rijen, bewaard);
        QCOMPARE(gaten, gat ? QStringList {Maandag.toString(Qt::ISODate)} : QStringList {});
        // A damaged file is kept aside, for whoever wants to rescue it.
        const QStringList opzij = QDir(m_map).entryList({QStringLiteral("*.beschadigd-*")});
        QCOMPARE(opzij.size(), fout == Fout::Beschadigd ? 1 : 0);
    }

    // Killed outright after the sixth answer, and started again on the same series: six answers
    // kept, none twice, the file whole.
    void eenKindCrasht()
    {
        const QString reeks = Resultaten::nieuweReeks();
        QProcess spel;
        spel.start(QStringLiteral(SCHRIJVER), schrijver(m_map, reeks, 6, true));
        QVERIFY(spel.waitForReadyRead(30000));
        QCOMPARE(spel.readAll().trimmed(), QByteArray("klaar"));
        spel.kill();
        QVERIFY(spel.waitForFinished());
        QCOMPARE(spel.exitStatus(), QProcess::CrashExit);

        QProcess opnieuw;
        opnieuw.start(QStringLiteral(SCHRIJVER), schrijver(m_map, reeks, 6));
        QVERIFY(opnieuw.waitForFinished(30000));
        QCOMPARE(opnieuw.exitCode(), 0);

        const Inhoud inhoud = lees(pad(QStringLiteral("resultaten.sqlite")));
        QCOMPARE(inhoud.rijen, 6);
        QCOMPARE(inhoud.dubbel, 0);
        QCOMPARE(inhoud.controle, QStringLiteral("ok"));
    }

    // Switched off, a whole series makes no folder and no file, neither where it was set nor in
    // the user's data folder.
    void uitIsUit()
    {
        QVERIFY(QDir(m_map).removeRecursively());
        Resultaten::zetAan(false, m_map);
        const QString reeks = Resultaten::nieuweReeks();
        for (int nummer = 1; nummer <= 10; ++nummer)
            Resultaten::bewaar(antwoord(reeks, nummer));
        Resultaten::reeksKlaar();
        Resultaten::wacht();
        QVERIFY(!QFileInfo::exists(m_map));
        QVERIFY(QDir(m_gegevens.path()).isEmpty());
        QVERIFY(Resultaten::bestand().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstResultaten)
#include "tst_resultaten.moc"
