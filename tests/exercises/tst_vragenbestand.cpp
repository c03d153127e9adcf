// The question files and the choice of the line, without a screen.
#include "exercises/logic/Reeks.h"
#include "exercises/logic/Vragenbestand.h"
#include "exercises/logic/Vragencontrole.h"
#include "toolkit/core/Error.h"
#include "toolkit/core/Folders.h"
#include "toolkit/core/Random.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Oefeningen;

namespace {

// Three questions saved by Windows Notepad as "Unicode": UTF-16LE with a byte-order mark.
QByteArray kladblok()
{
    // Adjacent string literals are joined here, so the macro must expand to a quoted string. The
    // path does not lean on the working directory, which initTestCase() moves to the temporary
    // folder.
    QFile bestand(QStringLiteral(TUMBELO_SOURCE_DIR "/tests/exercises/kladblok-utf16.txt"));
    // qFatal() ends the whole run. QVERIFY cannot stand here, because on failure it does a plain
    // return and this function must return a QByteArray.
    if (!bestand.open(QIODevice::ReadOnly))
        qFatal("cannot read the UTF-16 fixture");
    return bestand.readAll();
}

// Line `regel` (1-based) as the reader decodes the file and splits a line into fields.
QStringList veldenVan(const QString &pad, int regel)
{
    // No range check: `regel` must run from 1 to the number of lines, since at() asserts on
    // anything else. This skips the checks of leesVraag1() and leesVraag2(), so a row can look at
    // the fields of a line whatever they hold.
    return splitsVelden(leesBestand(pad).lines.at(regel - 1));
}

} // namespace

// One temporary folder serves as question set, application folder and working directory for all
// tests. Qt Test runs initTestCase() once before everything, init() before each test function and
// each of its data rows, and pairs a slot with the slot of the same name ending in _data. Files
// written by one test stay there for the next, so a test must write or clear what it reads.
class TestVragenbestand : public QObject
{
    Q_OBJECT

private:
    // Made on disk when the test object is constructed and deleted with its contents when the
    // object goes.
    QTemporaryDir m_map;
    QTemporaryDir m_buiten; // a folder the pictures may not come from

    // Writes a file below m_map and returns its full path, replacing what was there. The parent
    // folder must exist already, since opening a QFile does not create it. The file is closed when
    // `bestand` goes out of scope, so the bytes are on disk before the caller reads them.
    QString schrijf(const QString &naam, const QByteArray &inhoud)
    {
        const QString pad = m_map.filePath(naam);
        QFile bestand(pad);
        // Without QIODevice::Text the bytes go out as given, so the rows decide themselves between
        // \r\n and \n on every platform.
        if (!bestand.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(pad));
        bestand.write(inhoud);
        return pad;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A failure in initTestCase() makes Qt Test skip all the test functions, so nothing runs
        // against a folder that could not be made.
        QVERIFY(m_map.isValid());
        QDir(m_map.path()).mkpath(QStringLiteral("Data"));
        QDir(m_map.path()).mkpath(QStringLiteral("Beeld/Fruit"));
        // The working directory and the application folder are the same place here, so a path
        // resolved against either one lands among the files made below.
        QDir::setCurrent(m_map.path());
        Toolkit::setApplicationFolder(m_map.path());
        // The reader asks only that a picture is there; whether it decodes shows on the screen.
        schrijf(QStringLiteral("Beeld/Fruit/p0.png"), "p0");
        schrijf(QStringLiteral("Beeld/Fruit/p1.png"), "p1");
        schrijf(QStringLiteral("Beeld/Fruit/p2.png"), "p2");
        schrijf(QStringLiteral("Beeld/Fruit/p3.png"), "p3");
        // Opening for writing creates p.png as an empty file. It really exists, so the rows that
        // point to it are refused for where it lies and not because it is absent.
        QFile buiten(m_buiten.filePath(QStringLiteral("p.png")));
        QVERIFY(buiten.open(QIODevice::WriteOnly));
        // The link's own name lies inside Beeld/Fruit while its target lies outside m_map. The row
        // "2_link_naar_buiten" needs exactly this pair.
        QVERIFY(QFile::link(buiten.fileName(),
                            m_map.filePath(QStringLiteral("Beeld/Fruit/buiten.png"))));
    }

    // Reseeding before every row makes the draws repeatable and independent of which other tests
    // ran first. A row that fails in the full run therefore fails in the same way when it is run
    // alone.
    void init() { Toolkit::seedForTests(20240613); }

    // `regelNr` and `stap` matter when `naEersteVraag` is true. For a first question the line is
    // drawn without a previous one, and just the range `laagste` to `hoogste` is looked at.
    void kiesRegel_data()
    {
        QTest::addColumn<bool>("naEersteVraag");
        QTest::addColumn<int>("regelNr");
        QTest::addColumn<int>("stap");
        QTest::addColumn<int>("laagste");
        QTest::addColumn<int>("hoogste");

        // Every value from laagste to hoogste must come up over the draws.
        QTest::addRow("eerste_vraag_1_tot_23") << false << 5 << 2 << 1 << 23;
        // 21 + 2 = 23 is the highest sum that is still taken as it is, so the range holds one
        // value. One more, 21 + 3 = 24 in the next row, passes 23 and gives a fresh draw from 1 to
        // 10.
        QTest::addRow("21_plus_2_geeft_23") << true << 21 << 2 << 23 << 23;
        QTest::addRow("21_plus_3_geeft_1_tot_10") << true << 21 << 3 << 1 << 10;
        QTest::addRow("23_plus_5_geeft_1_tot_10") << true << 23 << 5 << 1 << 10;
        // A sum well below the limit, 17 + 4 = 21, must also come out the same on each of the 2000
        // draws.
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
                // A new series on each pass, so that KiesRegel() chooses for a first question
                // every time. Reusing one object would carry over the line chosen before.
                Reeks reeks(1);
                reeks.beginOpnieuw(10);
                reeks.trekStap();
                const int stapVoor = reeks.stap();
                reeks.KiesRegel();
                regel = reeks.regelNr();
                // Choosing a line must leave the step alone: the step is drawn by trekStap() and
                // then holds for the whole series.
                QCOMPARE(reeks.stap(), stapVoor);
            }
            QVERIFY2(regel >= laagste && regel <= hoogste, qPrintable(QString::number(regel)));
            gezien.insert(regel);
        }
        // Every value was checked to lie within the range, so having as many different values as
        // the range is wide proves that each one came up. For 1 to 23 that is 23 - 1 + 1 = 23.
        QCOMPARE(gezien.size(), hoogste - laagste + 1);
    }

    void stapVanStarten()
    {
        // The bounds 2 and 5 together with four different values prove that 2, 3, 4 and 5 are all
        // drawn.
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
        // The first field of each line is its own number, so the text read back tells which line
        // it came from. The file has 30 lines, seven more than may be asked, so that a choice past
        // 23 would be read and caught by the checks instead of running off the end of the list.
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
                // Taken before KiesRegel() overwrites it. For the first question it says nothing
                // about a previous line, which is why both checks below ask for `vraag > 0`.
                const int vorige = reeks.regelNr();
                reeks.KiesRegel();
                QCOMPARE(reeks.dataPad(), pad);
                if (vraag > 0 && vorige + reeks.stap() > 23)
                    QVERIFY2(reeks.regelNr() <= 10, qPrintable(QString::number(reeks.regelNr())));
                else if (vraag > 0)
                    QCOMPARE(reeks.regelNr(), vorige + reeks.stap());
                // Goes through the file itself, so an off-by-one between the number the series
                // gives and the line the reader takes shows up as a difference.
                const int regel = veldenVan(reeks.dataPad(), reeks.regelNr()).at(0).toInt();
                QCOMPARE(regel, reeks.regelNr());
                getoond.insert(regel);
                reeks.volgende();
            }
        }
        QVERIFY(!getoond.isEmpty());
        for (int regel : getoond)
            QVERIFY2(regel >= 1 && regel <= 23, qPrintable(QString::number(regel)));
        // 300 series of 10 questions give 3000 choices. Together they must reach every line from 1
        // to 23, so no question in that part of the file is out of reach.
        QCOMPARE(getoond.size(), 23);
    }

    void telling_data()
    {
        // One letter for each question, so the string needs ten of them: the loop in telling()
        // takes letter `vraag - 1`. In "GFGTGFFTGG" the G stands at places 1, 3, 5, 9 and 10,
        // which makes 5 points.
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
            // Asked before each question, so a series that ends too early fails here. The check
            // after the loop catches one that goes on too long.
            QVERIFY(!reeks.klaar());
            const QChar stap = verloop.at(vraag - 1);
            if (stap == QLatin1Char('T'))
                reeks.tijdOm();
            else
                reeks.vraagAf(stap == QLatin1Char('G'));
            // The comparison counts as 1 or 0, so the test keeps its own score and compares it
            // after every question, not just at the end.
            punten += stap == QLatin1Char('G');
            QCOMPARE(reeks.aantalGemaakt(), vraag);
            QCOMPARE(reeks.aantalGoed(), punten);
        }
        QVERIFY(reeks.klaar());
        QCOMPARE(reeks.aantalGoed(), goed);

        // A new series starts from nothing.
        reeks.beginOpnieuw(10);
        // The same object is used again after a finished series, so both counters and the finished
        // state have to be cleared by beginOpnieuw().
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
        // The second line is asked, so the ending of the first must be recognised too, and the
        // last field must be "f" without a carriage return stuck to it.
        QTest::addRow("cr_lf") << QByteArray("x|x|x|x|x|x\r\n" + goed + "\r\n") << 2
                               << QStringList {"a", "b", "c", "d", "e", "f"};
        QTest::addRow("lf_alleen") << QByteArray("x|x|x|x|x|x\n" + goed + "\n") << 2
                                   << QStringList {"a", "b", "c", "d", "e", "f"};
        // A last line without a line ending is still a line.
        QTest::addRow("laatste_regel_zonder_einde") << QByteArray("x|x|x|x|x|x\n" + goed) << 2
                                                    << QStringList {"a", "b", "c", "d", "e", "f"};
        // A closing "|" makes a seventh, empty field and is not dropped. The checks that count six
        // fields depend on this.
        QTest::addRow("streep_aan_het_eind") << QByteArray(goed + "|\r\n") << 1
                                             << QStringList {"a", "b", "c", "d", "e", "f", ""};
        // "|b||d|e|" has five separators and so six fields, the first, third and last of them
        // empty. Dropping empty ones would move the others to the wrong place.
        QTest::addRow("lege_velden_blijven")
                << QByteArray("|b||d|e|\r\n") << 1 << QStringList {"", "b", "", "d", "e", ""};
        // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so this
        // row tells the two apart. A \x escape in C++ swallows every hex digit after it: "\xef"
        // followed by "ve" works because v is not one.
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
        // The byte-order mark must be gone from the result, or the first field of the file would
        // begin with an invisible character and match nothing.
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

        // All rows use the same file name; schrijf() truncates, so nothing of the previous row is
        // left behind.
        const QString pad = schrijf(QStringLiteral("vragen.txt"), inhoud);
        QCOMPARE(veldenVan(pad, regel), velden);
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
        // Builds a line for exercise 2: a name, four pictures and the number of the right one. The
        // third picture and the number can be varied; the rest is in order, so the fault comes
        // from what the row fills in.
        const auto regel2 = [&](const QByteArray &derde, const QByteArray &nummer) {
            return elkeRegel("a|" + pic + "|" + pic + "|" + derde + "|" + pic + "|" + nummer);
        };

        QTest::addRow("geen_bestand")
                << 1 << QByteArray("-") << 1 << "dit vragenbestand ontbreekt." << false;
        QTest::addRow("een_map")
                << 1 << QByteArray("/") << 1
                << "dit vragenbestand kan niet gelezen worden (het is geen gewoon bestand)."
                << false;
        // An empty file has 0 lines, not one empty line. The line asked is still named, although
        // it does not exist.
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
        // A line of one blank has one field, which also tests the singular "veld". A line with
        // nothing but blanks is called empty.
        QTest::addRow("2_lege_regel") << 2 << elkeRegel(" ") << 3
                                      << "deze regel heeft 1 veld, gescheiden door \"|\"; er zijn "
                                         "er zes nodig. De regel is leeg."
                                      << true;
        QTest::addRow("1_afbeelding_ontbreekt")
                << 1 << elkeRegel("\\Beeld\\Fruit\\weg.png|a|a|b|c|d") << 1
                << "de afbeelding \"\\Beeld\\Fruit\\weg.png\" ontbreekt." << true;
        // The blank belongs to the name and is not trimmed, so p0.png is not found although it
        // exists. The quotes and the extra remark make visible what the teacher cannot see.
        QTest::addRow("1_afbeelding_met_spatie_erachter")
                << 1 << elkeRegel(pic + " |a|a|b|c|d") << 1
                << "de afbeelding \"\\Beeld\\Fruit\\p0.png \" ontbreekt. Let op: "
                   "\"\\Beeld\\Fruit\\p0.png \" eindigt op een spatie."
                << true;
        const QString buiten = QStringLiteral(
                " ligt buiten de vragenset en de map van het programma en wordt niet geopend.");
        // The path climbs out of the set with "..". This row and the next two, a drive letter and
        // a network name, must be reported as lying outside and not as missing.
        QTest::addRow("1_buiten_de_map") << 1 << elkeRegel("\\..\\p0.png|a|a|b|c|d") << 1
                                         << "de afbeelding \"\\..\\p0.png\"" + buiten << true;
        QTest::addRow("1_schijfnaam")
                << 1 << elkeRegel("C:" + pic + "|a|a|b|c|d") << 1
                << "de afbeelding \"C:\\Beeld\\Fruit\\p0.png\"" + buiten << true;
        QTest::addRow("1_netwerknaam") << 1 << elkeRegel("\\\\server\\p0.png|a|a|b|c|d") << 1
                                       << "de afbeelding \"\\\\server\\p0.png\"" + buiten << true;
        // The name looks fine and the file exists; the place the link leads to is what counts. A
        // comparison of the path text alone would let this picture through.
        QTest::addRow("2_link_naar_buiten")
                << 2 << regel2("\\Beeld\\Fruit\\buiten.png", "1") << 1
                << "de afbeelding \"\\Beeld\\Fruit\\buiten.png\"" + buiten << true;
        // The right picture is number 1, which is in order. All four are shown, so a fault in any
        // of the others stops the question as well.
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
        // The comparison does not trim, so "kiwi" and "kiwi " differ. Only part of the message is
        // given here, which is enough because leesFout() looks for it with contains().
        QTest::addRow("1_juiste_antwoord_met_spatie")
                << 1 << elkeRegel(pic + "|kiwi|peer|kiwi |banaan|druif") << 2
                << "Let op: \"kiwi \" eindigt op een spatie." << true;
        QTest::addRow("2_nummer_5") << 2 << regel2(pic, "5") << 4
                                    << "het laatste veld moet het nummer van de juiste afbeelding "
                                       "zijn: 1, 2, 3 of 4. Er staat \"5\"."
                                    << true;
        // The number field is compared with its blanks as well: " 2" is refused and not read as 2.
        QTest::addRow("2_nummer_met_spatie")
                << 2 << regel2(pic, " 2") << 4
                << "Er staat \" 2\". Let op: \" 2\" begint met een spatie." << true;
        QTest::addRow("2_nummer_leeg") << 2 << regel2(pic, "") << 4 << "Er staat \"\"." << true;
        // A blank would show the child an empty button, or no picture.
        QTest::addRow("1_antwoord_leeg")
                << 1 << elkeRegel(pic + "|limoen|limoen|citroen||avocado") << 6
                << "antwoord 3 is leeg: het kind ziet een lege knop." << true;
        QTest::addRow("2_naam_leeg")
                << 2 << elkeRegel("|" + pic + "|" + pic + "|" + pic + "|" + pic + "|1") << 6
                << "de naam is leeg: het kind ziet geen woord bij de vier afbeeldingen." << true;
        // Exercise 1 has a single picture, so the message gives no number. The row for exercise 2
        // below does say which of the four is empty.
        QTest::addRow("1_afbeelding_leeg") << 1 << elkeRegel("|a|a|b|c|d") << 2
                                           << "de afbeelding ontbreekt op deze regel: het veld is "
                                              "leeg."
                                           << true;
        QTest::addRow("2_afbeelding_leeg")
                << 2 << regel2("", "1") << 2
                << "afbeelding 3 ontbreekt op deze regel: het veld is leeg." << true;
        // Windows Notepad's "Unicode": one error for the whole file, saying what to choose.
        QTest::addRow("utf_16_van_kladblok")
                << 1 << kladblok() << 1
                << "dit vragenbestand is opgeslagen als UTF-16 (in Kladblok heet dat \"Unicode\" "
                   "of \"UTF-16 LE\") en kan zo niet gelezen worden. Sla het op als \"ANSI\" of "
                   "UTF-8: kies in Kladblok \"Bestand\", \"Opslaan als\", zet onderaan "
                   "\"Codering\" op \"ANSI\" of \"UTF-8\" en klik op \"Opslaan\"."
                << false;
        // mid(2) cuts off the two bytes of the byte-order mark, so UTF-16 has to be recognised
        // from the text bytes themselves.
        QTest::addRow("utf_16_zonder_bom") << 1 << kladblok().mid(2) << 1
                                           << "dit vragenbestand is opgeslagen als UTF-16" << false;
        // The line is 19 + 10 = 29 bytes long, so position 30 is the line feed after its carriage
        // return. A single zero byte must give the message for "no text" and not the one for
        // UTF-16. QByteArray(1, '\0') is needed because a plain "\0" literal would count as empty.
        QTest::addRow("een_nul_byte")
                << 1 << elkeRegel(pic + "|a|a|b|c|d").replace(30, 1, QByteArray(1, '\0')) << 1
                << "dit vragenbestand is geen tekst: er staan bytes met de waarde 0 in" << false;
    }

    void leesFout()
    {
        QFETCH(int, oefening);
        QFETCH(QByteArray, inhoud);
        QFETCH(int, regel);
        QFETCH(QString, melding);
        QFETCH(bool, regelGenoemd);

        const QString pad = m_map.filePath(QStringLiteral("Data/fout.txt"));
        // The previous row may have left either a file or a folder under this name. remove()
        // clears the first and removeRecursively() the second; without both, the row "-" could
        // find something to read.
        QFile::remove(pad);
        QDir(pad).removeRecursively();
        if (inhoud == "/")
            QVERIFY(QDir().mkpath(pad));
        else if (inhoud != "-")
            schrijf(QStringLiteral("Data/fout.txt"), inhoud);

        // Nothing the file holds reaches the file system as a name: Qt says nothing.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        try {
            if (oefening == 1)
                leesVraag1(pad, regel);
            else
                leesVraag2(pad, regel);
            // QFAIL records the failure and leaves the function, so a read that succeeds does not
            // end as a passed row.
            QFAIL("read without an error");
        } catch (const Toolkit::Error &fout) {
            QCOMPARE(fout.file(), pad);
            // The full text is printed on failure, since `melding` may hold just a part of it.
            QVERIFY2(fout.problem().contains(melding), qPrintable(fout.problem()));
            QCOMPARE(fout.line(), regelGenoemd ? regel : 0);
        }
    }

    // Every problem of one line, each once, as the game, the checker and the question maker all
    // get them; what the line holds is quoted with its control characters made visible.
    void keurRegel_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::addColumn<QString>("regel"); // {buiten}: a picture that exists elsewhere on disk
        QTest::addColumn<QStringList>("problemen"); // "fout: ..." or "opmerking: ..."

        const QString pic = QStringLiteral("\\Beeld\\Fruit\\p0.png");
        // Begins and ends with "|", so a name goes in front and a number behind it. Used with
        // nothing in front, it gives a line whose name is empty.
        const QString vier = QStringLiteral("|\\Beeld\\Fruit\\p0.png|\\Beeld\\Fruit\\p1.png|"
                                            "\\Beeld\\Fruit\\p2.png|\\Beeld\\Fruit\\p3.png|");
        QTest::addRow("1_in_orde")
                << 1 << pic + "|limoen|limoen|citroen|peer|avocado" << QStringList();
        QTest::addRow("1_een_antwoord_leeg")
                << 1 << pic + "|limoen|limoen|citroen||avocado"
                << QStringList {"fout: antwoord 3 is leeg: het kind ziet een lege knop."};
        // Three empty answers are equal to each other, yet they are reported as empty and not also
        // as the same answer given several times.
        QTest::addRow("1_drie_antwoorden_leeg")
                << 1 << pic + "|limoen|limoen|||"
                << QStringList {"fout: antwoord 2 is leeg: het kind ziet een lege knop.",
                                "fout: antwoord 3 is leeg: het kind ziet een lege knop.",
                                "fout: antwoord 4 is leeg: het kind ziet een lege knop."};
        // An empty right answer gives one problem. It is not reported a second time as missing
        // from the four answers.
        QTest::addRow("1_juiste_antwoord_leeg")
                << 1 << pic + "||limoen|citroen|peer|avocado"
                << QStringList {
                           "fout: het juiste antwoord is leeg, dus elk antwoord telt als fout."};
        QTest::addRow("1_drie_keer_hetzelfde")
                << 1 << pic + "|peer|peer|kiwi|peer|peer"
                << QStringList {"opmerking: het antwoord \"peer\" staat drie keer bij de vier; ze "
                                "tellen alle als goed."};
        // The four answers are kiwi, peer, kiwi, peer. The notices follow the order in which the
        // answers first appear, and only the one about the right answer adds that both count as
        // right.
        QTest::addRow("1_twee_keer_twee")
                << 1 << pic + "|peer|kiwi|peer|kiwi|peer"
                << QStringList {"opmerking: het antwoord \"kiwi\" staat twee keer bij de vier.",
                                "opmerking: het antwoord \"peer\" staat twee keer bij de vier; "
                                "beide tellen als goed."};
        QTest::addRow("1_afbeelding_leeg")
                << 1 << QStringLiteral("|peer|peer|kiwi|appel|pruim")
                << QStringList {"fout: de afbeelding ontbreekt op deze regel: het veld is leeg."};
        QTest::addRow("2_naam_leeg") << 2 << vier + "1"
                                     << QStringList {"fout: de naam is leeg: het kind ziet geen "
                                                     "woord bij de vier afbeeldingen."};
        // The right picture, number 2, is present. Each empty picture gets its own message,
        // numbered by its place among the four and not by its field in the line.
        QTest::addRow("2_twee_afbeeldingen_leeg")
                << 2 << "appel||\\Beeld\\Fruit\\p1.png||\\Beeld\\Fruit\\p3.png|2"
                << QStringList {"fout: afbeelding 1 ontbreekt op deze regel: het veld is leeg.",
                                "fout: afbeelding 3 ontbreekt op deze regel: het veld is leeg."};
        // Pictures are looked for below the set and the application folder, never by a path
        // of their own, even when the file is there.
        QTest::addRow("1_afbeelding_elders_op_de_schijf")
                << 1 << QStringLiteral("{buiten}|peer|peer|kiwi|appel|pruim")
                << QStringList {
                           "fout: de afbeelding \"{buiten}\" ontbreekt. Afbeeldingen worden "
                           "alleen gezocht onder de vragenset en de map van het programma "
                           "({map}), niet elders op de schijf. Een afbeelding hoort in de map "
                           "Beeld van de vragenset: zet ze bijvoorbeeld in Beeld/Eigen en schrijf "
                           "\"\\Beeld\\Eigen\\p.png\"."};
        // The escape character comes back as the visible symbol U+241B, so the quoted text can be
        // printed without a terminal acting on it.
        QTest::addRow("1_stuurteken_in_een_antwoord")
                << 1 << pic + "|pe\x1b[2Jer|peer|kiwi|appel|pruim"
                << QStringList {QStringLiteral("fout: het juiste antwoord \"pe\u241b[2Jer\" staat "
                                               "niet precies zo bij de vier antwoorden, dus elk "
                                               "antwoord telt als fout.")};
        // The zero character is added through QChar(0), because inside a literal it would end the
        // string there. The message says the name cannot be looked up, which differs from a
        // picture that was looked for and is missing.
        QTest::addRow("1_stuurteken_in_de_afbeelding")
                << 1 << "\\Beeld\\Fruit\\p0" + QString(QChar(0)) + ".png|peer|peer|kiwi|appel|pruim"
                << QStringList {
                           QStringLiteral("fout: de afbeelding \"\\Beeld\\Fruit\\p0\u2400.png\" "
                                          "kan niet gezocht worden: er staat een stuurteken "
                                          "in de naam.")};
    }

    void keurRegel()
    {
        QFETCH(int, oefening);
        QFETCH(QString, regel);
        QFETCH(QStringList, problemen);

        const QString buiten = m_buiten.filePath(QStringLiteral("p.png"));
        // The temporary paths differ from run to run, so the rows hold placeholders. They must be
        // filled in both the line and the expected messages, as the message quotes the line.
        regel.replace(QStringLiteral("{buiten}"), buiten);
        problemen.replaceInStrings(QStringLiteral("{buiten}"), buiten);
        problemen.replaceInStrings(QStringLiteral("{map}"), m_map.path());
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QStringList gemeld;
        for (const Probleem &p :
             Oefeningen::keurRegel(oefening, QStringLiteral("x"), 1, regel, m_map.path())
                     .problemen) {
            // regelTekst() puts the file name and line number in front, here "x:1: ", which are
            // the values passed above. Those five characters are cut off, leaving "fout: ..." or
            // "opmerking: ...".
            gemeld << p.regelTekst(QStringLiteral("x")).mid(int(qstrlen("x:1: ")));
        }
        // Compares whole lists, so an extra problem, a repeated one or a different order fails
        // too.
        QCOMPARE(gemeld, problemen);
    }

    // A notice for the teacher never stops a series.
    void opmerkingenSpelenDoor()
    {
        const QByteArray pic = "\\Beeld\\Fruit\\p0.png";
        const QString een
                = schrijf(QStringLiteral("Data/een.txt"),
                          pic + "|appel|appel|peer|appel|kiwi\r\n" + pic + "|a|a|b|c|d\r\n");
        // "appel" stands twice among the four answers, which is worth a notice. The read must
        // still return the question instead of throwing.
        QCOMPARE(leesVraag1(een, 1).oplossing, QStringLiteral("appel"));
        const QString twee
                = schrijf(QStringLiteral("Data/twee.txt"),
                          "appel|" + pic + "|" + pic + "|\\Beeld\\Fruit\\p1.png|" + pic + "|3\r\n");
        // The line counts pictures from 1 and the array from 0, so picture 3 is at index 2. The
        // backslash path from the file comes back as a full path below m_map.
        QCOMPARE(leesVraag2(twee, 1).afbeeldingen[2], m_map.filePath("Beeld/Fruit/p1.png"));
    }

    void puntEnEindTekst_data()
    {
        // The score is passed as text. Only "1" takes the singular "punt"; 0 is plural, just like
        // 7 and 10.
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
        // puntTekst() supplies the word that goes with the score and eindTekst() puts it in the
        // sentence. The number of exercises is 10 in every row, so the rows differ in the score
        // line alone.
        QCOMPARE(eindTekst(QStringLiteral("10"), score, puntTekst(score)),
                 QStringLiteral("Deze oefeningenreeks is ten einde.\nJe hebt 10 oefeningen "
                                "gemaakt.\n\n")
                         + regel + QStringLiteral("\n\nWil je nog eens oefenen ?"));
    }

    void aftelling()
    {
        Aftelling tijd;
        // Sets the clock before the first tick; the list below starts at 9 because a tick takes
        // off a second before it reports.
        tijd.instellen();
        const QStringList verwacht {"9 seconden over", "8 seconden over", "7 seconden over",
                                    "6 seconden over", "5 seconden over", "4 seconden over",
                                    "3 seconden over", "2 seconden over", "1 seconde over",
                                    "0 seconden over"};
        // Ten ticks run from 9 down to 0. `om` must be true on the last one, where 0 is shown, and
        // on none before it.
        for (int tik = 0; tik < 10; ++tik) {
            const Aftelling::Stand stand = tijd.tik();
            QCOMPARE(stand.getal + QLatin1Char(' ') + stand.woorden, verwacht.at(tik));
            QCOMPARE(stand.om, tik == 9);
        }
        // Once the time has run out the counter stands at 10 again, without a new call to
        // instellen().
        QCOMPARE(tijd.TijdOver, 10);
    }
};

// Starts the tests with a QCoreApplication, so no display is needed. The .moc file is included
// below because a class with Q_OBJECT that is defined in a .cpp file needs its generated code in
// the same file.
QTEST_GUILESS_MAIN(TestVragenbestand)
#include "tst_vragenbestand.moc"
