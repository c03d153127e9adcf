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
    QTemporaryDir m_buiten; // a folder the pictures may not come from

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
        QDir(m_map.path()).mkpath(QStringLiteral("Beeld/Fruit"));
        QDir::setCurrent(m_map.path());
        Toolkit::setApplicationFolder(m_map.path());
        // The reader asks only that a picture is there; whether it decodes shows on the screen.
        schrijf(QStringLiteral("Beeld/Fruit/p0.png"), "p0");
        schrijf(QStringLiteral("Beeld/Fruit/p1.png"), "p1");
        QFile buiten(m_buiten.filePath(QStringLiteral("p.png")));
        QVERIFY(buiten.open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(buiten.fileName(),
                            m_map.filePath(QStringLiteral("Beeld/Fruit/buiten.png"))));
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
            Reeks reeks(1);
            reeks.NaEersteVraag = naEersteVraag;
            reeks.RegelNr = regelNr;
            reeks.Stap = qint16(stap);
            reeks.KiesRegel();
            QVERIFY2(reeks.RegelNr >= laagste && reeks.RegelNr <= hoogste,
                     qPrintable(QString::number(reeks.RegelNr)));
            QCOMPARE(reeks.Stap, stap);
            gezien.insert(reeks.RegelNr);
        }
        QCOMPARE(gezien.size(), hoogste - laagste + 1);
    }

    void stapVanStarten()
    {
        QSet<int> gezien;
        Reeks reeks(1);
        for (int keer = 0; keer < 1000; ++keer) {
            reeks.trekStap();
            QVERIFY(reeks.Stap >= 2 && reeks.Stap <= 5);
            gezien.insert(reeks.Stap);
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
            reeks.beginOpnieuw();
            reeks.trekStap();
            for (int vraag = 0; vraag < 10; ++vraag) {
                const int vorige = reeks.RegelNr;
                reeks.KiesRegel();
                QCOMPARE(reeks.DataPad, pad);
                if (vraag > 0 && vorige + reeks.Stap > 23)
                    QVERIFY2(reeks.RegelNr <= 10, qPrintable(QString::number(reeks.RegelNr)));
                else if (vraag > 0)
                    QCOMPARE(reeks.RegelNr, vorige + reeks.Stap);
                const int regel
                        = Oefeningen::leesVelden(reeks.DataPad, reeks.RegelNr).at(0).toInt();
                QCOMPARE(regel, reeks.RegelNr);
                getoond.insert(regel);
                reeks.NaEersteVraag = true;
            }
        }
        QVERIFY(!getoond.isEmpty());
        for (int regel : getoond)
            QVERIFY2(regel >= 1 && regel <= 23, qPrintable(QString::number(regel)));
        QCOMPARE(getoond.size(), 23);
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
        // The whole file decides, lines that are never asked too: a Windows-1252 byte on line 24
        // makes the UTF-8 of line 1 read as Windows-1252, as it reads in the help window.
        QTest::addRow("windows_1252_na_regel_23")
                << QByteArray("\xc3\xa9|b|c|d|e|f\r\n" + QByteArray("x|x|x|x|x|x\r\n").repeated(22)
                              + "\xe9|b|c|d|e|f\r\n")
                << 1 << QStringList {QStringLiteral("Ã©"), "b", "c", "d", "e", "f"};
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

    // Every fault of the line a series reads is one error naming the file, and the line where
    // there is one; the screen shows it and goes back to the menu.
    void leesFout_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::addColumn<QByteArray>("inhoud"); // "-": no file; "/": a folder in its place
        QTest::addColumn<int>("regel");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<bool>("regelGenoemd");

        const auto elkeRegel = [](const QByteArray &regel) {
            return (regel + "\r\n").repeated(23);
        };
        const QByteArray pic = "\\Beeld\\Fruit\\p0.png";
        const auto regel2 = [&](const QByteArray &derde, const QByteArray &nummer) {
            return elkeRegel("a|" + pic + "|" + pic + "|" + derde + "|" + pic + "|" + nummer);
        };

        QTest::addRow("geen_bestand")
                << 1 << QByteArray("-") << 1 << "dit vragenbestand ontbreekt." << false;
        QTest::addRow("een_map")
                << 1 << QByteArray("/") << 1
                << "dit vragenbestand kan niet gelezen worden (het is geen gewoon bestand)."
                << false;
        QTest::addRow("leeg_bestand")
                << 1 << QByteArray() << 1 << "deze regel ontbreekt: het bestand telt maar 0 regels."
                << true;
        QTest::addRow("regel_voorbij_het_eind")
                << 2 << QByteArray("a\r\nb\r\nc") << 5
                << "deze regel ontbreekt: het bestand telt maar 3 regels." << true;
        QTest::addRow("1_vijf_velden")
                << 1 << elkeRegel(pic + "|a|a|b|c") << 7
                << "deze regel heeft 5 velden, gescheiden door \"|\"; er zijn er zes nodig."
                << true;
        QTest::addRow("2_lege_regel") << 2 << elkeRegel(" ") << 3
                                      << "deze regel heeft 1 veld, gescheiden door \"|\"; er zijn "
                                         "er zes nodig. De regel is leeg."
                                      << true;
        QTest::addRow("1_afbeelding_ontbreekt")
                << 1 << elkeRegel("\\Beeld\\Fruit\\weg.png|a|a|b|c|d") << 1
                << "de afbeelding \"\\Beeld\\Fruit\\weg.png\" ontbreekt." << true;
        QTest::addRow("1_afbeelding_met_spatie_erachter")
                << 1 << elkeRegel(pic + " |a|a|b|c|d") << 1
                << "de afbeelding \"\\Beeld\\Fruit\\p0.png \" ontbreekt. Let op: "
                   "\"\\Beeld\\Fruit\\p0.png \" eindigt op een spatie."
                << true;
        QTest::addRow("1_buiten_de_map") << 1 << elkeRegel("\\..\\p0.png|a|a|b|c|d") << 1
                                         << "ligt buiten de map van het programma" << true;
        QTest::addRow("1_schijfnaam") << 1 << elkeRegel("C:" + pic + "|a|a|b|c|d") << 1
                                      << "ligt buiten de map van het programma" << true;
        QTest::addRow("1_netwerknaam") << 1 << elkeRegel("\\\\server\\p0.png|a|a|b|c|d") << 1
                                       << "ligt buiten de map van het programma" << true;
        QTest::addRow("2_link_naar_buiten") << 2 << regel2("\\Beeld\\Fruit\\buiten.png", "1") << 1
                                            << "ligt buiten de map van het programma" << true;
        QTest::addRow("2_derde_afbeelding_ontbreekt")
                << 2 << regel2("\\Beeld\\weg.png", "1") << 23
                << "de afbeelding \"\\Beeld\\weg.png\" ontbreekt." << true;
        // Exercise 1 compares exactly: a right answer that is none of the four judges every
        // answer wrong.
        QTest::addRow("1_juiste_antwoord_nergens")
                << 1 << elkeRegel(pic + "|appel|peer|kiwi|banaan|druif") << 2
                << "het juiste antwoord \"appel\" staat niet precies zo bij de vier antwoorden, "
                   "dus elk antwoord telt als fout."
                << true;
        QTest::addRow("1_juiste_antwoord_andere_hoofdletter")
                << 1 << elkeRegel(pic + "|Appel|peer|appel|banaan|druif") << 2
                << "Er staat \"appel\": de hoofdletters verschillen." << true;
        QTest::addRow("1_juiste_antwoord_met_spatie")
                << 1 << elkeRegel(pic + "|kiwi|peer|kiwi |banaan|druif") << 2
                << "Let op: \"kiwi \" eindigt op een spatie." << true;
        QTest::addRow("2_nummer_5") << 2 << regel2(pic, "5") << 4
                                    << "het laatste veld moet het nummer van de juiste afbeelding "
                                       "zijn: 1, 2, 3 of 4. Er staat \"5\"."
                                    << true;
        QTest::addRow("2_nummer_met_spatie")
                << 2 << regel2(pic, " 2") << 4
                << "Er staat \" 2\". Let op: \" 2\" begint met een spatie." << true;
        QTest::addRow("2_nummer_leeg") << 2 << regel2(pic, "") << 4 << "Er staat \"\"." << true;
    }

    void leesFout()
    {
        QFETCH(int, oefening);
        QFETCH(QByteArray, inhoud);
        QFETCH(int, regel);
        QFETCH(QString, melding);
        QFETCH(bool, regelGenoemd);

        const QString pad = m_map.filePath(QStringLiteral("Data/fout.txt"));
        QFile::remove(pad);
        QDir(pad).removeRecursively();
        if (inhoud == "/")
            QVERIFY(QDir().mkpath(pad));
        else if (inhoud != "-")
            schrijf(QStringLiteral("Data/fout.txt"), inhoud);

        try {
            if (oefening == 1)
                leesVraag1(pad, regel);
            else
                leesVraag2(pad, regel);
            QFAIL("read without an error");
        } catch (const Toolkit::Error &fout) {
            QCOMPARE(fout.file(), pad);
            QVERIFY2(fout.problem().contains(melding), qPrintable(fout.problem()));
            QCOMPARE(fout.line(), regelGenoemd ? regel : 0);
        }
    }

    // A notice for the teacher never stops a series.
    void opmerkingenSpelenDoor()
    {
        const QByteArray pic = "\\Beeld\\Fruit\\p0.png";
        const QString een
                = schrijf(QStringLiteral("Data/een.txt"),
                          pic + "|appel|appel|peer|appel|kiwi\r\n" + pic + "|a|a|b|c|d\r\n");
        QCOMPARE(leesVraag1(een, 1).oplossing, QStringLiteral("appel"));
        const QString twee
                = schrijf(QStringLiteral("Data/twee.txt"),
                          "appel|" + pic + "|" + pic + "|\\Beeld\\Fruit\\p1.png|" + pic + "|3\r\n");
        QCOMPARE(leesVraag2(twee, 1).afbeeldingen[2], m_map.filePath("Beeld/Fruit/p1.png"));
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
