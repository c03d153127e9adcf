// The question files and the choice of the line, without a screen.
#include "exercises/logic/Reeks.h"
#include "exercises/logic/Vragenbestand.h"
#include "toolkit/core/Error.h"
#include "toolkit/core/Folders.h"
#include "toolkit/core/Random.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Oefeningen;

class TestVragenbestand : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_map;

    QString schrijf(const QString &naam, const QByteArray &inhoud)
    {
        const QString pad = m_map.filePath(naam);
        QFile bestand(pad);
        if (!bestand.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(pad));
        bestand.write(inhoud);
        return pad;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_map.isValid());
        QDir(m_map.path()).mkpath(QStringLiteral("Data"));
        QDir::setCurrent(m_map.path());
        Toolkit::setApplicationFolder(m_map.path());
    }

    void init() { Toolkit::seedForTests(20240613); }

    void kiesRegel_data()
    {
        QTest::addColumn<bool>("naEersteVraag");
        QTest::addColumn<int>("regelNr");
        QTest::addColumn<int>("stap");
        QTest::addColumn<int>("laagste");
        QTest::addColumn<int>("hoogste");

        // Every value from laagste to hoogste must come up over the draws.
        QTest::addRow("eerste_vraag_1_tot_23") << false << 5 << 2 << 1 << 23;
        QTest::addRow("21_plus_2_geeft_23") << true << 21 << 2 << 23 << 23;
        QTest::addRow("21_plus_3_geeft_1_tot_10") << true << 21 << 3 << 1 << 10;
        QTest::addRow("23_plus_5_geeft_1_tot_10") << true << 23 << 5 << 1 << 10;
        QTest::addRow("17_plus_4_geeft_21") << true << 17 << 4 << 21 << 21;
    }

    void kiesRegel()
    {
        QFETCH(bool, naEersteVraag);
        QFETCH(int, regelNr);
        QFETCH(int, stap);
        QFETCH(int, laagste);
        QFETCH(int, hoogste);

        QSet<int> gezien;
        for (int keer = 0; keer < 2000; ++keer) {
            int regel = 0;
            if (naEersteVraag) {
                regel = volgendeRegel(regelNr, stap);
            } else {
                Reeks reeks(1);
                reeks.beginOpnieuw(10);
                reeks.trekStap();
                const int stapVoor = reeks.stap();
                reeks.KiesRegel();
                regel = reeks.regelNr();
                QCOMPARE(reeks.stap(), stapVoor);
            }
            QVERIFY2(regel >= laagste && regel <= hoogste, qPrintable(QString::number(regel)));
            gezien.insert(regel);
        }
        QCOMPARE(gezien.size(), hoogste - laagste + 1);
    }

    void stapVanStarten()
    {
        QSet<int> gezien;
        Reeks reeks(1);
        for (int keer = 0; keer < 1000; ++keer) {
            reeks.trekStap();
            QVERIFY(reeks.stap() >= 2 && reeks.stap() <= 5);
            gezien.insert(reeks.stap());
        }
        QCOMPARE(gezien.size(), 4);
    }

    // Whole series over a 30-line file: never a line past 23, never above 10 once past 23.
    void reeksVanTien()
    {
        QByteArray inhoud;
        for (int r = 1; r <= 30; ++r)
            inhoud += QByteArray::number(r) + "|b|c|d|e|f\r\n";
        const QString pad = schrijf(QStringLiteral("Data/tumbelo1.txt"), inhoud);

        QSet<int> getoond;
        for (int reeksNr = 0; reeksNr < 300; ++reeksNr) {
            Reeks reeks(1);
            reeks.beginOpnieuw(10);
            reeks.trekStap();
            for (int vraag = 0; vraag < 10; ++vraag) {
                const int vorige = reeks.regelNr();
                reeks.KiesRegel();
                QCOMPARE(reeks.dataPad(), pad);
                if (vraag > 0 && vorige + reeks.stap() > 23)
                    QVERIFY2(reeks.regelNr() <= 10, qPrintable(QString::number(reeks.regelNr())));
                else if (vraag > 0)
                    QCOMPARE(reeks.regelNr(), vorige + reeks.stap());
                const int regel
                        = Oefeningen::leesVelden(reeks.dataPad(), reeks.regelNr()).at(0).toInt();
                QCOMPARE(regel, reeks.regelNr());
                getoond.insert(regel);
                reeks.volgende();
            }
        }
        QVERIFY(!getoond.isEmpty());
        for (int regel : getoond)
            QVERIFY2(regel >= 1 && regel <= 23, qPrintable(QString::number(regel)));
        QCOMPARE(getoond.size(), 23);
    }

    void telling_data()
    {
        QTest::addColumn<QString>("verloop"); // G right, F wrong, T time runs out
        QTest::addColumn<int>("goed");
        QTest::addRow("gemengd") << "GFGTGFFTGG" << 5;
        QTest::addRow("alles_goed") << "GGGGGGGGGG" << 10;
        QTest::addRow("tijd_om_telt_zonder_punt") << "TTTTTTTTTT" << 0;
    }

    // Every finished question counts, only a right answer scores, and the series is over after
    // exactly as many questions as it was begun with.
    void telling()
    {
        QFETCH(QString, verloop);
        QFETCH(int, goed);

        Reeks reeks(1);
        reeks.beginOpnieuw(10);
        int punten = 0;
        for (int vraag = 1; vraag <= 10; ++vraag) {
            QVERIFY(!reeks.klaar());
            const QChar stap = verloop.at(vraag - 1);
            if (stap == QLatin1Char('T'))
                reeks.tijdOm();
            else
                reeks.vraagAf(stap == QLatin1Char('G'));
            punten += stap == QLatin1Char('G');
            QCOMPARE(reeks.aantalGemaakt(), vraag);
            QCOMPARE(reeks.aantalGoed(), punten);
        }
        QVERIFY(reeks.klaar());
        QCOMPARE(reeks.aantalGoed(), goed);

        // A new series starts from nothing.
        reeks.beginOpnieuw(10);
        QCOMPARE(reeks.aantalGemaakt(), 0);
        QCOMPARE(reeks.aantalGoed(), 0);
        QVERIFY(!reeks.klaar());
    }

    void leesVelden_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<int>("regel");
        QTest::addColumn<QStringList>("velden");

        const QByteArray goed = "a|b|c|d|e|f";
        QTest::addRow("cr_lf") << QByteArray("x|x|x|x|x|x\r\n" + goed + "\r\n") << 2
                               << QStringList {"a", "b", "c", "d", "e", "f"};
        QTest::addRow("lf_alleen") << QByteArray("x|x|x|x|x|x\n" + goed + "\n") << 2
                                   << QStringList {"a", "b", "c", "d", "e", "f"};
        QTest::addRow("laatste_regel_zonder_einde") << QByteArray("x|x|x|x|x|x\n" + goed) << 2
                                                    << QStringList {"a", "b", "c", "d", "e", "f"};
        QTest::addRow("streep_aan_het_eind") << QByteArray(goed + "|\r\n") << 1
                                             << QStringList {"a", "b", "c", "d", "e", "f", ""};
        QTest::addRow("lege_velden_blijven")
                << QByteArray("|b||d|e|\r\n") << 1 << QStringList {"", "b", "", "d", "e", ""};
        QTest::addRow("windows_1252") << QByteArray("caf\xe9|\x80 2|na\xefve|d|e|f\r\n") << 1
                                      << QStringList {QStringLiteral("café"),
                                                      QStringLiteral("€ 2"),
                                                      QStringLiteral("naïve"),
                                                      "d",
                                                      "e",
                                                      "f"};
        QTest::addRow("utf_8")
                << QByteArray("caf\xc3\xa9|\xe2\x82\xac 2|b|c|d|e\r\n") << 1
                << QStringList {QStringLiteral("café"), QStringLiteral("€ 2"), "b", "c", "d", "e"};
        QTest::addRow("utf_8_met_bom")
                << QByteArray("\xef\xbb\xbfpr\xc3\xbcim|b|c|d|e|f\r\n") << 1
                << QStringList {QStringLiteral("prüim"), "b", "c", "d", "e", "f"};
        // One line's byte decides for the whole file, so a pure-ASCII-looking pair stays right.
        QTest::addRow("utf_8_elders_in_het_bestand")
                << QByteArray("\xc3\xa9|b|c|d|e|f\r\n\xc3\xa9\xc3\xa9|b|c|d|e|f\r\n") << 2
                << QStringList {QStringLiteral("éé"), "b", "c", "d", "e", "f"};
        QTest::addRow("windows_1252_elders_in_het_bestand")
                << QByteArray("\xe9|b|c|d|e|f\r\n\xc3\xa9|b|c|d|e|f\r\n") << 2
                << QStringList {QStringLiteral("Ã©"), "b", "c", "d", "e", "f"};
        // Only the chosen line is checked.
        QTest::addRow("slechte_regel_elders")
                << QByteArray("kapot\r\n" + goed + "\r\nook kapot\r\n") << 2
                << QStringList {"a", "b", "c", "d", "e", "f"};
    }

    void leesVelden()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(int, regel);
        QFETCH(QStringList, velden);

        const QString pad = schrijf(QStringLiteral("vragen.txt"), inhoud);
        QCOMPARE(Oefeningen::leesVelden(pad, regel), velden);
    }

    void decodeer_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("tekst");

        QTest::addRow("ascii") << QByteArray("appel") << QStringLiteral("appel");
        QTest::addRow("windows_1252_aanhalingstekens")
                << QByteArray("\x93peer\x94 \x96 \x85") << QStringLiteral("“peer” – …");
        QTest::addRow("utf_8") << QByteArray("\xe2\x80\x9cpeer\xe2\x80\x9d")
                               << QStringLiteral("“peer”");
        QTest::addRow("half_utf_8_is_1252") << QByteArray("caf\xc3") << QStringLiteral("cafÃ");
    }

    void decodeer()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, tekst);
        QCOMPARE(Oefeningen::decodeer(bytes), tekst);
    }

    void puntEnEindTekst_data()
    {
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("regel");

        QTest::addRow("nul") << "0"
                             << "Je hebt 0 punten behaald.";
        QTest::addRow("een") << "1"
                             << "Je hebt 1 punt behaald.";
        QTest::addRow("zeven") << "7"
                               << "Je hebt 7 punten behaald.";
        QTest::addRow("tien") << "10"
                              << "Je hebt 10 punten behaald.";
    }

    void puntEnEindTekst()
    {
        QFETCH(QString, score);
        QFETCH(QString, regel);
        QCOMPARE(eindTekst(QStringLiteral("10"), score, puntTekst(score)),
                 QStringLiteral("Deze oefeningenreeks is ten einde.\nJe hebt 10 oefeningen "
                                "gemaakt.\n\n")
                         + regel + QStringLiteral("\n\nWil je nog eens oefenen ?"));
    }

    void aftelling()
    {
        Aftelling tijd;
        tijd.instellen();
        const QStringList verwacht {"9 seconden over", "8 seconden over", "7 seconden over",
                                    "6 seconden over", "5 seconden over", "4 seconden over",
                                    "3 seconden over", "2 seconden over", "1 seconde over",
                                    "0 seconden over"};
        for (int tik = 0; tik < 10; ++tik) {
            const Aftelling::Stand stand = tijd.tik();
            QCOMPARE(stand.getal + QLatin1Char(' ') + stand.woorden, verwacht.at(tik));
            QCOMPARE(stand.om, tik == 9);
        }
        QCOMPARE(tijd.TijdOver, 10);
    }
};

QTEST_GUILESS_MAIN(TestVragenbestand)
#include "tst_vragenbestand.moc"
