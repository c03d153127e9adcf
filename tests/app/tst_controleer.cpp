// The check a teacher runs on her own question files, `tumbelo --controleer`: a table of small
// fixture files with one problem each, run from a folder other than the program's; which files it
// checks, found as the game finds them; the command itself started as a process without a
// display; and the guide's example lines.
#include "app/Controleer.h"
#include "toolkit/Pictures.h"
#include "toolkit/core/Folders.h"

#include "support/Files.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

using TestSupport::schrijf;

// Builds a valid line for one exercise. Exercise 1 has picture, right answer and four answers;
// exercise 2 has name, four pictures and the number of the right one. With r = 5 these are
// "\Beeld\Fruit\p1.png|fruit5|peer5|fruit5|kiwi5|pruim5" and
// "fruit5|...p0.png|...p1.png|...p2.png|...p3.png|2".
QByteArray schoneRegel(int oefening, int r)
{
    // The line number goes into the words so that no two lines are equal; equal lines would draw
    // the notice that the row regel_twee_keer expects, and then no file would be without remarks.
    const QByteArray n = QByteArray::number(r);
    if (oefening == 1) {
        return "\\Beeld\\Fruit\\p" + QByteArray::number(r % 4) + ".png|fruit" + n + "|peer" + n
               + "|fruit" + n + "|kiwi" + n + "|pruim" + n;
    }
    return "fruit" + n
           + "|\\Beeld\\Fruit\\p0.png|\\Beeld\\Fruit\\p1.png|\\Beeld\\Fruit\\p2.png|"
             "\\Beeld\\Fruit\\p3.png|"
           + QByteArray::number(r % 4 + 1);
}

// A question file of `aantal` valid lines, all different, with some of them replaced.
QByteArray bestand(int oefening, const QList<QPair<int, QByteArray>> &vervang = {}, int aantal = 23)
{
    // Lines count from 1, as in the problems the check prints, so a pair {5, ...} replaces the
    // line reported as ":5:". A pair whose number lies above `aantal` changes nothing, and of two
    // pairs with the same number the last one wins.
    QByteArray inhoud;
    for (int r = 1; r <= aantal; ++r) {
        QByteArray regel = schoneRegel(oefening, r);
        for (const auto &[nr, anders] : vervang) {
            if (nr == r)
                regel = anders;
        }
        // Every line ends in CRLF, the last one too. vindplaats() relies on this when it cuts off
        // the first line at the first "\r\n".
        inhoud += regel + "\r\n";
    }
    return inhoud;
}

// Three questions saved by Windows Notepad as "Unicode": UTF-16LE with a byte-order mark.
QByteArray kladblok()
{
    // The bytes are handed on undecoded, byte-order mark included, because the encoding itself is
    // what the rows test. The fixture lies in the source tree, so reading it does not depend on
    // the folder the test has made current.
    QFile bestand(QStringLiteral(TUMBELO_SOURCE_DIR "/tests/exercises/kladblok-utf16.txt"));
    // This is a plain function outside the test class, which returns the bytes, so QVERIFY with
    // its bare return cannot be used here; qFatal ends the run instead of letting a row go on with
    // an empty file.
    if (!bestand.open(QIODevice::ReadOnly))
        qFatal("cannot read the UTF-16 fixture");
    return bestand.readAll();
}

} // namespace

// Each slot with a _data twin runs once per row of that table. controleer() and stemmen() share
// the three folders below, which live as long as the test object; vindplaats() and opdrachtregel()
// make a fresh folder for each row, so their rows cannot see each other's files.
class TstControleer : public QObject
{
    Q_OBJECT

private:
    // Holds no Data folder, so a question file that is taken away from m_werk is not found here
    // instead; the row vragenbestand_ontbreekt needs that.
    QTemporaryDir m_programma; // the application folder, with the pictures
    // It is the current directory while controleer() runs, which is why the expected problems
    // there begin with the relative "Data/" and not with a full path.
    QTemporaryDir m_werk; // where the teacher starts the check, with her Data
    QTemporaryDir m_thuis; // the user's data folder, without a question set of its own

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_programma.isValid() && m_werk.isValid());
        QImage beeld(4, 4, QImage::Format_RGB32);
        for (int i = 0; i < 4; ++i) {
            // Hues 0, 90, 180 and 270 give four different pictures p0 to p3, so files that are
            // valid by name are also distinct by content.
            beeld.fill(QColor::fromHsv(90 * i, 255, 255));
            QDir().mkpath(m_programma.filePath(QStringLiteral("Beeld/Fruit")));
            QVERIFY(beeld.save(m_programma.filePath(QStringLiteral("Beeld/Fruit/p%1.png").arg(i))));
        }
        // A sound picture, with the colour left over from the last round. It counts as unreadable
        // only because the judge in controleer() says so for this name; its permissions are left
        // alone.
        QVERIFY(beeld.save(m_programma.filePath(QStringLiteral("Beeld/Fruit/geheim.png"))));
        // Text under the name of a picture: the file exists and opens, but its content is no
        // image, which sets the row geen_afbeelding apart from a missing file.
        schrijf(m_programma.filePath(QStringLiteral("Beeld/Fruit/kapot.png")), "geen afbeelding");
        // Qt Test calls cleanup() after a test function or row, not before the first one, so the
        // starting state has to be set here by hand.
        cleanup();
    }

    // Puts back the four settings of the process that decide where files are found. vindplaats()
    // changes them to folders that vanish at the end of its row, so without this the next test
    // would look in places that no longer exist. It works as the preparation of the next row as
    // much as the tidying of the last.
    void cleanup()
    {
        Toolkit::setApplicationFolder(m_programma.path());
        QDir::setCurrent(m_werk.path());
        // An empty folder stands for a start without --vragen, so the search begins at the current
        // directory.
        Mappen::setVragenMap({});
        // The user's own set is looked for in the folder "tumbelo" below this variable. Pointing
        // it at an empty temporary folder keeps a real set on the machine that runs the tests out
        // of the results.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_thuis.path()));
    }

    // Each row changes one of the two files and leaves the other valid. Only the message lines of
    // the changed file are given; controleer() adds the clean summary of the other one. Errors
    // give status 1, notices leave it at 0.
    void controleer_data()
    {
        QTest::addColumn<int>("oefening"); // the file the row changes
        QTest::addColumn<QByteArray>("inhoud"); // "-": the file is missing
        // The problem lines, one per "\n"; empty for none. {werk}, {programma}: the folders.
        QTest::addColumn<QString>("probleem");
        QTest::addColumn<QString>("samenvatting"); // of the changed file
        QTest::addColumn<int>("status");

        // The base of the table: without replacements nothing is reported. If schoneRegel() itself
        // drew a remark, this row would fail, and so would the others, which count every printed
        // line.
        QTest::addRow("schoon_paar") << 1 << bestand(1) << QString() << in23(1) << 0;

        // Errors: a series stops, or a child is judged wrongly.
        QTest::addRow("te_weinig_velden")
                << 1 << bestand(1, {{5, "\\Beeld\\Fruit\\p1.png|a|a|b|c"}})
                << "Data/tumbelo1.txt:5: fout: deze regel heeft 5 velden, gescheiden door \"|\"; "
                   "er zijn er zes nodig."
                << "tumbelo1.txt: 23 vragen, 1 fout" << 1;
        QTest::addRow("minder_dan_23_regels")
                << 2 << bestand(2, {}, 20)
                << "Data/tumbelo2.txt:21: fout: het bestand telt 20 regels, maar een reeks kiest "
                   "uit de regels 1 tot en met 23: de regels 21 tot en met 23 ontbreken."
                << "tumbelo2.txt: 20 vragen, 1 fout" << 1;
        // The edge of the same rule: with a single missing line the sentence is in the singular,
        // "regel 23 ontbreekt", instead of a range from 23 to 23.
        QTest::addRow("22_regels") << 1 << bestand(1, {}, 22)
                                   << "Data/tumbelo1.txt:23: fout: het bestand telt 22 regels, "
                                      "maar een reeks kiest uit de regels 1 tot en met 23: regel "
                                      "23 ontbreekt."
                                   << "tumbelo1.txt: 22 vragen, 1 fout" << 1;
        QTest::addRow("1_juiste_antwoord_geen_van_de_vier")
                << 1 << bestand(1, {{7, "\\Beeld\\Fruit\\p3.png|appel|peer|kiwi|pruim|banaan"}})
                << "Data/tumbelo1.txt:7: fout: het juiste antwoord \"appel\" staat niet precies "
                   "zo bij de vier antwoorden, dus elk antwoord telt als fout."
                << "tumbelo1.txt: 23 vragen, 1 fout" << 1;
        // Answers are compared exactly, so "kiwi" and "kiwi " differ. As the space cannot be seen
        // in an editor, the message must point it out; the row above has the same error without a
        // space and must not carry the hint.
        QTest::addRow("1_juiste_antwoord_met_spatie")
                << 1 << bestand(1, {{8, "\\Beeld\\Fruit\\p0.png|kiwi|peer|kiwi |pruim|banaan"}})
                << "Data/tumbelo1.txt:8: fout: het juiste antwoord \"kiwi\" staat niet precies zo "
                   "bij de vier antwoorden, dus elk antwoord telt als fout. Let op: \"kiwi \" "
                   "eindigt op een spatie."
                << "tumbelo1.txt: 23 vragen, 1 fout" << 1;
        // Begins and ends with "|", so a name before it and a number after it make exactly six
        // fields. With nothing before it the name is empty, which the row 2_naam_leeg uses.
        const QByteArray vier = "|\\Beeld\\Fruit\\p0.png|\\Beeld\\Fruit\\p1.png|"
                                "\\Beeld\\Fruit\\p2.png|\\Beeld\\Fruit\\p3.png|";
        QTest::addRow("2_nummer_niet_1_tot_4")
                << 2 << bestand(2, {{3, "appel" + vier + "0"}})
                << "Data/tumbelo2.txt:3: fout: het laatste veld moet het nummer van de juiste "
                   "afbeelding zijn: 1, 2, 3 of 4. Er staat \"0\"."
                << "tumbelo2.txt: 23 vragen, 1 fout" << 1;
        // The last field is not trimmed: "3 " is refused although the digit is in range, and the
        // hint about the space is added to the same message.
        QTest::addRow("2_nummer_met_spatie")
                << 2 << bestand(2, {{4, "appel" + vier + "3 "}})
                << "Data/tumbelo2.txt:4: fout: het laatste veld moet het nummer van de juiste "
                   "afbeelding zijn: 1, 2, 3 of 4. Er staat \"3 \". Let op: \"3 \" eindigt op "
                   "een spatie."
                << "tumbelo2.txt: 23 vragen, 1 fout" << 1;
        // The other three pictures exist, so exactly one error is expected: each picture field is
        // judged by itself.
        QTest::addRow("afbeelding_ontbreekt")
                << 2
                << bestand(2, {{10, "appel|\\Beeld\\Fruit\\p0.png|\\Beeld\\Fruit\\weg.png|"
                                    "\\Beeld\\Fruit\\p2.png|\\Beeld\\Fruit\\p3.png|1"}})
                << "Data/tumbelo2.txt:10: fout: de afbeelding \"\\Beeld\\Fruit\\weg.png\" "
                   "ontbreekt."
                << "tumbelo2.txt: 23 vragen, 1 fout" << 1;
        // The picture p3.png does exist; the space belongs to the name that is looked up, so the
        // file with the space is the one that is missing.
        QTest::addRow("afbeelding_met_spatie")
                << 1 << bestand(1, {{11, "\\Beeld\\Fruit\\p3.png |peer|peer|kiwi|pruim|appel"}})
                << "Data/tumbelo1.txt:11: fout: de afbeelding \"\\Beeld\\Fruit\\p3.png \" "
                   "ontbreekt. Let op: \"\\Beeld\\Fruit\\p3.png \" eindigt op een spatie."
                << "tumbelo1.txt: 23 vragen, 1 fout" << 1;
        QTest::addRow("geen_afbeelding")
                << 1 << bestand(1, {{12, "\\Beeld\\Fruit\\kapot.png|peer|peer|kiwi|pruim|appel"}})
                << "Data/tumbelo1.txt:12: fout: de afbeelding \"\\Beeld\\Fruit\\kapot.png\" kan "
                   "niet gelezen worden: het bestand is geen afbeelding die het programma kent "
                   "(PNG, JPEG, GIF of BMP)."
                << "tumbelo1.txt: 23 vragen, 1 fout" << 1;
        QTest::addRow("onleesbare_afbeelding")
                << 2
                << bestand(2, {{13, "appel|\\Beeld\\Fruit\\p0.png|\\Beeld\\Fruit\\p1.png|"
                                    "\\Beeld\\Fruit\\p2.png|\\Beeld\\Fruit\\geheim.png|4"}})
                << "Data/tumbelo2.txt:13: fout: de afbeelding \"\\Beeld\\Fruit\\geheim.png\" kan "
                   "niet gelezen worden: het bestand kan niet geopend worden."
                << "tumbelo2.txt: 23 vragen, 1 fout" << 1;
        // The name climbs out of the folder with "..", and such a path gets a message of its own
        // instead of "ontbreekt".
        QTest::addRow("afbeelding_buiten_de_map")
                << 1 << bestand(1, {{14, "\\..\\p0.png|peer|peer|kiwi|pruim|appel"}})
                << "Data/tumbelo1.txt:14: fout: de afbeelding \"\\..\\p0.png\" ligt buiten de "
                   "vragenset en de map van het programma en wordt niet geopend."
                << "tumbelo1.txt: 23 vragen, 1 fout" << 1;
        // A blank shows the child an empty button: each is told once.
        QTest::addRow("1_antwoord_leeg")
                << 1 << bestand(1, {{6, "\\Beeld\\Fruit\\p1.png|limoen|limoen|citroen||avocado"}})
                << "Data/tumbelo1.txt:6: fout: antwoord 3 is leeg: het kind ziet een lege knop."
                << "tumbelo1.txt: 23 vragen, 1 fout" << 1;
        // Four answer fields of which the last three are empty: each blank has its own error, and
        // the blanks are not also reported as equal to each other. The summary turns to the plural
        // "fouten".
        QTest::addRow("1_drie_antwoorden_leeg")
                << 1 << bestand(1, {{6, "\\Beeld\\Fruit\\p1.png|limoen|limoen|||"}})
                << "Data/tumbelo1.txt:6: fout: antwoord 2 is leeg: het kind ziet een lege knop.\n"
                   "Data/tumbelo1.txt:6: fout: antwoord 3 is leeg: het kind ziet een lege knop.\n"
                   "Data/tumbelo1.txt:6: fout: antwoord 4 is leeg: het kind ziet een lege knop."
                << "tumbelo1.txt: 23 vragen, 3 fouten" << 1;
        QTest::addRow("2_naam_leeg")
                << 2 << bestand(2, {{5, vier.mid(0, vier.size()) + "2"}})
                << "Data/tumbelo2.txt:5: fout: de naam is leeg: het kind ziet geen woord bij de "
                   "vier afbeeldingen."
                << "tumbelo2.txt: 23 vragen, 1 fout" << 1;
        // The two bars in a row keep the count at six fields, so the line is not refused for its
        // length and the check gets as far as the empty picture field.
        QTest::addRow("2_afbeelding_leeg")
                << 2
                << bestand(2, {{5, "appel|\\Beeld\\Fruit\\p0.png||\\Beeld\\Fruit\\p2.png|"
                                   "\\Beeld\\Fruit\\p3.png|1"}})
                << "Data/tumbelo2.txt:5: fout: afbeelding 2 ontbreekt op deze regel: het veld is "
                   "leeg."
                << "tumbelo2.txt: 23 vragen, 1 fout" << 1;
        // The picture exists at this full path, yet it counts as missing, since names are looked
        // up below the set and the application folder only. controleer() fills in {programma} both
        // in the file and in the message. The advice at the end is built from the name: p1.png
        // becomes "\Beeld\Eigen\p1.png".
        QTest::addRow("afbeelding_elders_op_de_schijf")
                << 1
                << bestand(1, {{9, "{programma}/Beeld/Fruit/p1.png|peer|peer|kiwi|pruim|appel"}})
                << "Data/tumbelo1.txt:9: fout: de afbeelding \"{programma}/Beeld/Fruit/p1.png\" "
                   "ontbreekt. Afbeeldingen worden alleen gezocht onder de vragenset en de map van "
                   "het programma ({werk} en {programma}), niet elders op de schijf. Een "
                   "afbeelding "
                   "hoort in de map Beeld van de vragenset: zet ze bijvoorbeeld in Beeld/Eigen en "
                   "schrijf \"\\Beeld\\Eigen\\p1.png\"."
                << "tumbelo1.txt: 23 vragen, 1 fout" << 1;
        // Saved by Windows Notepad as "Unicode": one error, no line of NUL bytes.
        QTest::addRow("utf_16_van_kladblok")
                << 1 << kladblok()
                << "Data/tumbelo1.txt: fout: dit vragenbestand is opgeslagen als UTF-16 (in "
                   "Kladblok heet dat \"Unicode\" of \"UTF-16 LE\") en kan zo niet gelezen "
                   "worden. Sla het op als \"ANSI\" of UTF-8: kies in Kladblok \"Bestand\", "
                   "\"Opslaan als\", zet onderaan \"Codering\" op \"ANSI\" of \"UTF-8\" en klik "
                   "op \"Opslaan\"."
                << "tumbelo1.txt: 0 vragen, 1 fout" << 1;
        // Only the file in m_werk is removed. Neither m_programma nor m_thuis holds a question
        // file, so there is no other place for the check to fall back on.
        QTest::addRow("vragenbestand_ontbreekt")
                << 2 << QByteArray("-") << "Data/tumbelo2.txt: fout: dit vragenbestand ontbreekt."
                << "tumbelo2.txt: 0 vragen, 1 fout" << 1;

        // Notices: play goes on.
        QTest::addRow("1_antwoord_twee_keer")
                << 1 << bestand(1, {{15, "\\Beeld\\Fruit\\p3.png|peer|peer|kiwi|peer|appel"}})
                << "Data/tumbelo1.txt:15: opmerking: het antwoord \"peer\" staat twee keer bij de "
                   "vier; beide tellen als goed."
                << "tumbelo1.txt: 23 vragen, in orde, 1 opmerking" << 0;
        // Found alike by the lookup, whatever the slashes and letter case.
        QTest::addRow("2_afbeelding_twee_keer")
                << 2
                << bestand(2, {{16, "appel|\\Beeld\\Fruit\\p0.png|\\Beeld\\Fruit\\p1.png|"
                                    "/beeld/fruit/P0.png|\\Beeld\\Fruit\\p3.png|2"}})
                << "Data/tumbelo2.txt:16: opmerking: afbeelding 1 en afbeelding 3 zijn hetzelfde "
                   "bestand (\"/beeld/fruit/P0.png\")."
                << "tumbelo2.txt: 23 vragen, in orde, 1 opmerking" << 0;
        // The notice stands at the first line beyond the range, 24, and covers the rest in one
        // sentence. The summary counts 23 questions and not 25, as lines that cannot be asked do
        // not count.
        QTest::addRow("regels_na_23")
                << 1 << bestand(1, {}, 25)
                << "Data/tumbelo1.txt:24: opmerking: de regels 24 tot en met 25 worden nooit "
                   "gevraagd: een reeks kiest alleen uit de eerste 23 regels."
                << "tumbelo1.txt: 23 vragen, in orde, 1 opmerking" << 0;
        QTest::addRow("regel_twee_keer")
                << 2 << bestand(2, {{9, schoneRegel(2, 3)}})
                << "Data/tumbelo2.txt:9: opmerking: deze regel is gelijk aan regel 3."
                << "tumbelo2.txt: 23 vragen, in orde, 1 opmerking" << 0;
    }

    // Writes the pair of files for the row, runs the check in this process and accounts for each
    // printed line: first the headers, somewhere the expected problems, last the two summaries,
    // and nothing besides.
    void controleer()
    {
        QFETCH(int, oefening);
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, probleem);
        QFETCH(QString, samenvatting);
        QFETCH(int, status);

        const QString data = m_werk.filePath(QStringLiteral("Data/tumbelo%1.txt"));
        // Both files are written anew for each row, which undoes the change or removal of the row
        // before; the file under test is then overwritten or removed.
        for (int n : {1, 2})
            schrijf(data.arg(n), bestand(n));
        // The temporary folders have other names in each run, so the table holds placeholders. The
        // file gets the path in its encoded bytes, the expected message gets it as text.
        inhoud.replace("{programma}", QFile::encodeName(m_programma.path()));
        probleem.replace(QStringLiteral("{programma}"), m_programma.path());
        probleem.replace(QStringLiteral("{werk}"), m_werk.path());
        if (inhoud == "-")
            QVERIFY(QFile::remove(data.arg(oefening)));
        else
            schrijf(data.arg(oefening), inhoud);

        // Running as root opens every file: the unreadable picture is told by the judge.
        const Oefeningen::Beeldkeurder keurder = [](const QString &pad) {
            return pad.endsWith(QLatin1String("/geheim.png")) ? Toolkit::PictureCheck::Unreadable
                                                              : Toolkit::checkPicture(pad);
        };
        QString tekst;
        QTextStream uit(&tekst);
        QCOMPARE(App::controleer(uit, keurder), status);

        QStringList regels = tekst.split(QLatin1Char('\n'));
        // The output must end in a newline, which leaves one empty string after the split. Taking
        // it off here makes the counts from the end below come out right.
        QCOMPARE(regels.takeLast(), QString());
        // Where the files were found is vindplaats()'s; here only that each is named first.
        const QStringList koppen
                = regels.filter(QRegularExpression(QStringLiteral("^(Oefening [12]: |  )")));
        QVERIFY(regels.value(0).startsWith(QStringLiteral("Oefening 1: ")));
        // The filter collects header lines wherever they stand. That they equal the first lines of
        // the output proves that they form one block before the problems.
        QCOMPARE(regels.mid(0, koppen.size()), koppen);
        QCOMPARE(koppen.filter(QRegularExpression(QStringLiteral("^Oefening 2: "))).size(), 1);
        // Comparing the whole list, in order, catches a problem too many or in the wrong place as
        // well as one that is missing.
        const QStringList problemen = regels.filter(QRegularExpression(QStringLiteral("^Data/")));
        QCOMPARE(problemen, probleem.isEmpty() ? QStringList() : probleem.split(QLatin1Char('\n')));
        // Gives the other exercise: 3 - 1 = 2 and 3 - 2 = 1. The summaries stand in the order of
        // the exercises, so the changed file's summary comes first or second depending on the row.
        const int ander = 3 - oefening;
        QCOMPARE(regels.mid(regels.size() - 2), oefening == 1
                                                        ? QStringList({samenvatting, in23(ander)})
                                                        : QStringList({in23(ander), samenvatting}));
        // The filters above pass over lines they do not know. This sum leaves no room for such a
        // line: without a problem and with four headers, for example, there must be exactly six
        // lines.
        QCOMPARE(regels.size(), koppen.size() + problemen.size() + 2);
    }

    // Recorded voices: the check counts the names that have one, below the set or the
    // application folder as the game looks, and remarks on one the game cannot play.
    void stemmen()
    {
        for (int n : {1, 2})
            schrijf(m_werk.filePath(QStringLiteral("Data/tumbelo%1.txt").arg(n)), bestand(n));
        // A second of a soft tone, mono 16-bit at 22050 Hz, as the question maker stores it.
        QByteArray wav("RIFF");
        // Appends the lowest `bytes` bytes of the value, the least significant first, as WAV wants
        // them on any machine: le(22050, 4) gives 22 56 00 00 in hexadecimal.
        const auto le = [&wav](quint32 v, int bytes) {
            for (int i = 0; i < bytes; ++i)
                wav.append(char((v >> (8 * i)) & 0xff));
        };
        // The size in a RIFF header counts all that follows it: 36 bytes of the remaining headers
        // and 44100 bytes of sound, which is 22050 samples of 2 bytes.
        le(36 + 44100, 4);
        wav.append("WAVEfmt ");
        // The format chunk as pairs of value and width: 16 bytes long, uncompressed PCM, one
        // channel, the sample rate, 44100 bytes a second, 2 bytes a sample frame and 16 bits a
        // sample. The numbers depend on each other: 22050 * 1 * 2 = 44100.
        for (const auto &[v, b] : std::initializer_list<std::pair<quint32, int>> {
                     {16, 4}, {1, 2}, {1, 2}, {22050, 4}, {44100, 4}, {2, 2}, {16, 2}})
            le(v, b);
        wav.append("data");
        le(44100, 4);
        // A sine of about 351 Hz with a peak of 3000 out of 32767. The value goes through qint16
        // first because half the samples are negative, and turning a negative double straight into
        // an unsigned type is undefined; -3000 becomes 62536 and is stored as 48 F4.
        for (int i = 0; i < 22050; ++i)
            le(quint16(qint16(3000 * std::sin(i / 10.0))), 2);
        // One good voice below the set, one below the application folder and a broken one for
        // fruit2: the count must take in both places and leave out the file that exists but cannot
        // be played.
        schrijf(m_werk.filePath(QStringLiteral("Stem/fruit1.wav")), wav);
        schrijf(m_programma.filePath(QStringLiteral("Stem/fruit3.wav")), wav);
        schrijf(m_werk.filePath(QStringLiteral("Stem/fruit2.wav")), "RIFF kapot");
        // The two Stem folders lie in folders shared with other tests. The guard removes them also
        // when a QCOMPARE below fails and returns early, so that no recording is left for a later
        // test.
        const auto weg = qScopeGuard([this] {
            QDir(m_werk.filePath(QStringLiteral("Stem"))).removeRecursively();
            QDir(m_programma.filePath(QStringLiteral("Stem"))).removeRecursively();
        });

        QString tekst;
        QTextStream uit(&tekst);
        // Status 0 although a voice is broken: it is a notice, since the name is still read out in
        // another way.
        QCOMPARE(App::controleer(uit, Toolkit::checkPicture), 0);
        const QStringList regels = tekst.split(QLatin1Char('\n'));
        // Exercise 1 names peer, kiwi and pruim besides fruit, but only the question's own name
        // is read out as the name.
        QCOMPARE(regels.filter(QStringLiteral("ingesproken:")),
                 QStringList({QStringLiteral("  ingesproken: 2 van de 23 namen"),
                              QStringLiteral("  ingesproken: 2 van de 23 namen")}));
        const QString opmerking = QStringLiteral(
                "Data/tumbelo%1.txt:2: opmerking: de stem van \"fruit2\" (%2) kan niet afgespeeld "
                "worden: dit is geen WAV-bestand dat gelezen kan worden; de naam wordt door "
                "espeak-ng voorgelezen.");
        const QString kapot = m_werk.filePath(QStringLiteral("Stem/fruit2.wav"));
        QCOMPARE(regels.filter(QStringLiteral(": opmerking: ")),
                 QStringList({opmerking.arg(1).arg(kapot), opmerking.arg(2).arg(kapot)}));
        QVERIFY(regels.contains(QStringLiteral("tumbelo1.txt: 23 vragen, in orde, 1 opmerking")));
    }

    // Each file is looked for on its own, as the game looks: the set of --vragen, the current
    // directory, the user's own set, the application folder; its pictures below the set it came
    // from, then below the application folder. The check names what it found where.
    void vindplaats_data()
    {
        // Which files each place holds ("12", "1", ...); "-" for the set: no --vragen given.
        QTest::addColumn<QString>("vragen");
        QTest::addColumn<QString>("werk");
        QTest::addColumn<QString>("eigen");
        QTest::addColumn<QString>("programma");
        // Where the one picture of its own, Beeld/Eigen/e.png, lies; line 1 of every file names
        // it.
        QTest::addColumn<QString>("beeld");
        QTest::addColumn<QStringList>("koppen"); // the lines before the problems
        QTest::addColumn<int>("status");

        const QString uitVragen = QStringLiteral(", uit de vragenset van --vragen");
        const QString uitWerk = QStringLiteral(", uit de map van waaruit tumbelo start");
        const QString uitEigen = QStringLiteral(", uit de eigen vragenset");
        const QString uitProgramma = QStringLiteral(", uit de map van het programma");
        // Gives the two header lines for one exercise, with the folders still in braces for
        // vindplaats() to fill in. arg(n) replaces %1 in both its places before the map and the
        // origin go into %2 and %3. A file from the application folder names one picture folder,
        // since its set and the fallback are then the same.
        const auto kop = [](int n, const QString &map, const QString &uit, bool programma) {
            return QStringList {
                    QStringLiteral("Oefening %1: {%2}/Data/tumbelo%1.txt%3").arg(n).arg(map, uit),
                    programma ? QStringLiteral("  afbeeldingen uit: {programma}")
                              : QStringLiteral("  afbeeldingen uit: {%1}, {programma}").arg(map)};
        };

        QTest::addRow("alleen_de_meegeleverde")
                << "-"
                << ""
                << ""
                << "12"
                << "programma"
                << kop(1, "programma", uitProgramma, true) + kop(2, "programma", uitProgramma, true)
                << 0;
        QTest::addRow("werkmap_voor_het_programma")
                << "-"
                << "12"
                << ""
                << "12"
                << "werk" << kop(1, "werk", uitWerk, false) + kop(2, "werk", uitWerk, false) << 0;
        QTest::addRow("eigen_vragenset_voor_het_programma")
                << "-"
                << ""
                << "12"
                << "12"
                << "eigen" << kop(1, "eigen", uitEigen, false) + kop(2, "eigen", uitEigen, false)
                << 0;
        // The files are searched for separately: exercise 1 comes from the current directory and
        // exercise 2 from the user's own set. The picture lies in the application folder, the one
        // place that both sets fall back on.
        QTest::addRow("werkmap_voor_de_eigen_vragenset")
                << "-"
                << "1"
                << "12"
                << "12"
                << "programma" << kop(1, "werk", uitWerk, false) + kop(2, "eigen", uitEigen, false)
                << 0;
        QTest::addRow("vragen_voor_alles")
                << "12"
                << "12"
                << "12"
                << "12"
                << "vragen"
                << kop(1, "vragen", uitVragen, false) + kop(2, "vragen", uitVragen, false) << 0;
        // The file the set lacks is said to come from elsewhere, and from where.
        const auto elders = [](int n, const QString &waar) {
            return QStringLiteral("  let op: de vragenset van --vragen heeft geen "
                                  "Data/tumbelo%1.txt; oefening %1 neemt haar vragen uit %2")
                    .arg(n)
                    .arg(waar);
        };
        // The note about the missing file stands between the line that names the file and the line
        // about its pictures, hence the insertion at index 1.
        QStringList alleenTwee = kop(1, "eigen", uitEigen, false);
        alleenTwee.insert(1, elders(1, QStringLiteral("de eigen vragenset")));
        QTest::addRow("vragen_met_alleen_oefening_2")
                << "2"
                << ""
                << "1"
                << "12"
                << "programma" << alleenTwee + kop(2, "vragen", uitVragen, false) << 0;
        // The game would not find the picture: it lies in another set than the file's.
        QTest::addRow("afbeelding_in_een_andere_vragenset")
                << "1"
                << "2"
                << ""
                << ""
                << "werk"
                << kop(1, "vragen", uitVragen, false)
                           + QStringList {kop(2, "werk", uitWerk, false).first(),
                                          elders(2, QStringLiteral("de map van waaruit tumbelo "
                                                                   "start")),
                                          kop(2, "werk", uitWerk, false).last()}
                << 1;
        // A set is given here, but an empty one, which differs from "-". The places are listed in
        // the order in which they are searched, and no line about pictures follows, as there is no
        // file to look from.
        QTest::addRow("nergens")
                << ""
                << ""
                << ""
                << ""
                << "programma"
                << QStringList {"Oefening 1: Data/tumbelo1.txt niet gevonden in {vragen}, {werk}, "
                                "{eigen}, {programma}",
                                "Oefening 2: Data/tumbelo2.txt niet gevonden in {vragen}, {werk}, "
                                "{eigen}, {programma}"}
                << 1;
    }

    void vindplaats()
    {
        QFETCH(QString, vragen);
        QFETCH(QString, werk);
        QFETCH(QString, eigen);
        QFETCH(QString, programma);
        QFETCH(QString, beeld);
        QFETCH(QStringList, koppen);
        QFETCH(int, status);

        QTemporaryDir wortel;
        // Links the names used in the table to real folders. The user's own set is "thuis/tumbelo"
        // because XDG_DATA_HOME is pointed at "thuis" further down.
        const QHash<QString, QString> mappen {
                {QStringLiteral("vragen"), wortel.filePath(QStringLiteral("vragen"))},
                {QStringLiteral("werk"), wortel.filePath(QStringLiteral("werk"))},
                {QStringLiteral("eigen"), wortel.filePath(QStringLiteral("thuis/tumbelo"))},
                {QStringLiteral("programma"), wortel.filePath(QStringLiteral("programma"))}};
        const QHash<QString, QString> bestanden {{QStringLiteral("vragen"), vragen},
                                                 {QStringLiteral("werk"), werk},
                                                 {QStringLiteral("eigen"), eigen},
                                                 {QStringLiteral("programma"), programma}};
        for (auto m = mappen.begin(); m != mappen.end(); ++m) {
            // All four folders are made, also those without files, so that a row tests a missing
            // file and not a missing folder; the current directory has to exist anyway.
            QVERIFY(QDir().mkpath(*m));
            for (const QChar n : bestanden.value(m.key())) {
                const int oefening = n.digitValue();
                QByteArray inhoud = bestand(oefening);
                const QByteArray eigenBeeld = "\\Beeld\\Eigen\\e.png";
                const QByteArray eersteRegel
                        = oefening == 1
                                  ? eigenBeeld + "|fruit1|peer1|fruit1|kiwi1|pruim1"
                                  : "fruit1|" + eigenBeeld
                                            + "|\\Beeld\\Fruit\\p1.png|"
                                              "\\Beeld\\Fruit\\p2.png|\\Beeld\\Fruit\\p3.png|2";
                inhoud.replace(0, inhoud.indexOf("\r\n"), eersteRegel);
                schrijf(*m + QStringLiteral("/Data/tumbelo%1.txt").arg(oefening), inhoud);
            }
        }
        // The pictures that the other lines name are always in the application folder, whichever
        // places the row fills, so e.png is the only one that can be missing. One letter is enough
        // as content, since the judge below does not open the files.
        for (int i = 0; i < 4; ++i)
            schrijf(mappen[QStringLiteral("programma")]
                            + QStringLiteral("/Beeld/Fruit/p%1.png").arg(i),
                    "p");
        schrijf(mappen[beeld] + QStringLiteral("/Beeld/Eigen/e.png"), "e");

        Toolkit::setApplicationFolder(mappen[QStringLiteral("programma")]);
        QDir::setCurrent(mappen[QStringLiteral("werk")]);
        qputenv("XDG_DATA_HOME", QFile::encodeName(wortel.filePath(QStringLiteral("thuis"))));
        // cleanup() has left the process without a set, so only a row that gives one sets it. An
        // empty string in the table still counts as given: the folder exists but holds no question
        // file.
        if (vragen != QLatin1String("-"))
            Mappen::setVragenMap(mappen[QStringLiteral("vragen")]);
        else
            koppen.replaceInStrings(QStringLiteral("{vragen}, "), QString());

        // This must come after the branch above, which looks for "{vragen}" while it is still in
        // braces.
        for (auto m = mappen.begin(); m != mappen.end(); ++m)
            koppen.replaceInStrings(QLatin1Char('{') + m.key() + QLatin1Char('}'), *m);
        QString tekst;
        QTextStream uit(&tekst);
        // Only where the files are is asked here: every picture file passes as one.
        QCOMPARE(App::controleer(uit,
                                 [](const QString &) { return Toolkit::PictureCheck::Picture; }),
                 status);
        const QStringList regels = tekst.split(QLatin1Char('\n'));
        QCOMPARE(regels.mid(0, koppen.size()), koppen);
        // The comparison above looks only at as many lines as the row expects. Header details are
        // indented, so an indented line directly after them would be one that the row does not
        // know of.
        QVERIFY2(!regels.value(koppen.size()).startsWith(QLatin1String("  ")), qPrintable(tekst));
        // Holds for the row afbeelding_in_een_andere_vragenset alone. It makes sure that status 1
        // comes from the missing picture of exercise 1 and not from something else.
        if (status == 1 && beeld == QLatin1String("werk")) {
            QVERIFY2(tekst.contains(mappen[QStringLiteral("vragen")]
                                    + QStringLiteral("/Data/tumbelo1.txt:1: fout: de afbeelding "
                                                     "\"\\Beeld\\Eigen\\e.png\" ontbreekt.")),
                     qPrintable(tekst));
        }
    }

    // The real program, started from a folder of its own with no display at all.
    void opdrachtregel_data()
    {
        QTest::addColumn<QStringList>("argumenten"); // "{set}": the set's folder
        // Where a copy of the shipped Data lies: "werk" (the folder started from), "set" (a
        // folder of its own), "eigen" (the user's own set); empty for none. After a ":" the
        // files that are copied, "12" unless told: "set:2" only tumbelo2.txt, "set:" none.
        QTest::addColumn<QString>("vragen");
        // Replaces line 1 of that tumbelo2.txt; "kladblok": the whole file, by one saved as UTF-16.
        QTest::addColumn<QByteArray>("eersteVraag2");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("kop"); // standard output holds this; "{map}": the row's folder
        QTest::addColumn<QString>("uitvoer"); // standard output ends so
        QTest::addColumn<QString>("fouten"); // standard error

        const QString geen;
        const QByteArray zelfde;
        const QString inOrde = QStringLiteral(
                "tumbelo1.txt: 23 vragen, in orde\ntumbelo2.txt: 23 vragen, in orde\n");
        // The expected header stops after the comma, so this row does not say which application
        // folder the program reports; the rows with TUMBELO_RUN_DIR do.
        QTest::addRow("controleer_de_meegeleverde_vragen")
                << QStringList {"--controleer"} << "werk" << zelfde << 0
                << "Oefening 2: {map}/werk/Data/tumbelo2.txt, uit de map van waaruit tumbelo "
                   "start\n"
                   "  afbeeldingen uit: {map}/werk, "
                << inOrde << geen;
        // The picture formats come from plugins, which load without a display too.
        QTest::addRow("jpeg_en_gif_zonder_scherm")
                << QStringList {"--controleer"} << "werk"
                << QByteArray("kersen|\\Beeld\\landschap1.jpg|\\Beeld\\fruit.gif|"
                              "\\Beeld\\Fruit\\kersen.png|\\Beeld\\Fruit\\pruim.png|3")
                << 0 << geen << inOrde << geen;
        // The program's own questions, beside it in the build tree.
        QTest::addRow("controleer_zonder_eigen_vragen")
                << QStringList {"--controleer"} << "" << zelfde << 0
                << "Oefening 1: " TUMBELO_RUN_DIR "/Data/tumbelo1.txt, uit de map van het "
                   "programma\n  afbeeldingen uit: " TUMBELO_RUN_DIR "\n"
                << inOrde << geen;
        QTest::addRow("controleer_met_vragen")
                << QStringList {"--controleer", "--vragen", "{set}"} << "set" << zelfde << 0
                << "Oefening 1: {map}/set/Data/tumbelo1.txt, uit de vragenset van --vragen\n"
                   "  afbeeldingen uit: {map}/set, " TUMBELO_RUN_DIR "\n"
                << inOrde << geen;
        // The option is written here with "=" and stands before --controleer, so both spellings
        // and both orders are covered. Three unknown pictures x, y and z in one line make three
        // errors, the first of which is checked in full.
        QTest::addRow("controleer_met_vragen_fout_in_de_set")
                << QStringList {"--vragen={set}", "--controleer"} << "set"
                << QByteArray("kersen|\\Beeld\\Fruit\\kersen.png|x|y|z|3") << 1
                << "{map}/set/Data/tumbelo2.txt:1: fout: de afbeelding \"x\" ontbreekt."
                << "tumbelo1.txt: 23 vragen, in orde\ntumbelo2.txt: 23 vragen, 3 fouten\n"
                << geen;
        // A mistyped set fails the check, saying what was looked for; nothing else is checked.
        const QString gezocht = QStringLiteral("; gezocht naar {map}/set/Data/tumbelo1.txt en "
                                               "{map}/set/Data/tumbelo2.txt\n");
        QTest::addRow("controleer_met_vragen_die_er_niet_zijn")
                << QStringList {"--controleer", "--vragen", "{set}"} << "" << zelfde << 1 << geen
                << geen << "tumbelo: de vragenset \"{map}/set\" bestaat niet" + gezocht;
        QTest::addRow("controleer_met_een_lege_vragenset")
                << QStringList {"--controleer", "--vragen", "{set}"} << "set:" << zelfde << 1
                << geen << geen
                << "tumbelo: de vragenset \"{map}/set\" heeft geen vragenbestand" + gezocht;
        // The value "werk" keeps the set's folder from being made. opdrachtregel() knows this row
        // by its name and writes a plain file in that place, so the two names must be changed
        // together.
        QTest::addRow("controleer_met_een_bestand_als_vragenset")
                << QStringList {"--controleer", "--vragen", "{set}"} << "werk" << zelfde << 1
                << geen << geen << "tumbelo: de vragenset \"{map}/set\" is geen map" + gezocht;
        QTest::addRow("controleer_met_alleen_oefening_2_in_de_set")
                << QStringList {"--controleer", "--vragen", "{set}"} << "set:2" << zelfde << 0
                << "Oefening 1: " TUMBELO_RUN_DIR "/Data/tumbelo1.txt, uit de map van het "
                   "programma\n  let op: de vragenset van --vragen heeft geen Data/tumbelo1.txt; "
                   "oefening 1 neemt haar vragen uit de map van het programma\n"
                   "  afbeeldingen uit: " TUMBELO_RUN_DIR
                   "\nOefening 2: {map}/set/Data/tumbelo2.txt, "
                   "uit de vragenset van --vragen\n"
                << inOrde << geen;
        // Not a word from the toolkit about file names full of NUL bytes.
        QTest::addRow("controleer_utf_16_van_kladblok")
                << QStringList {"--controleer", "--vragen", "{set}"} << "set"
                << QByteArray("kladblok") << 1
                << "{map}/set/Data/tumbelo2.txt: fout: dit vragenbestand is opgeslagen als UTF-16"
                << "tumbelo1.txt: 23 vragen, in orde\ntumbelo2.txt: 0 vragen, 1 fout\n"
                << geen;
        QTest::addRow("controleer_de_eigen_vragenset")
                << QStringList {"--controleer"} << "eigen" << zelfde << 0
                << "Oefening 1: {map}/thuis/tumbelo/Data/tumbelo1.txt, uit de eigen vragenset\n"
                   "  afbeeldingen uit: {map}/thuis/tumbelo, " TUMBELO_RUN_DIR "\n"
                << inOrde << geen;
        QTest::addRow("help") << QStringList {"--help"} << "" << zelfde << 0 << geen
                              << "Meer over eigen vragen en hun afbeeldingen: man tumbelo.\n"
                              << geen;
        QTest::addRow("h") << QStringList {"-h"} << "" << zelfde << 0 << geen
                           << "Meer over eigen vragen en hun afbeeldingen: man tumbelo.\n"
                           << geen;
        QTest::addRow("version") << QStringList {"--version"} << "" << zelfde << 0 << geen
                                 << "tumbelo " TUMBELO_VERSION "\n"
                                 << geen;
        // A command line that is not understood gives status 2, apart from the 1 for errors in
        // questions. Standard output stays empty: nothing is checked although --controleer was
        // given too.
        QTest::addRow("onbekende_optie")
                << QStringList {"--controleer", "--stil"} << "werk" << zelfde << 2 << geen << geen
                << "tumbelo: onbekende optie of argument \"--stil\"\nZie \"tumbelo --help\" voor "
                   "de opties.\n";
        QTest::addRow("vragen_zonder_map")
                << QStringList {"--vragen"} << "werk" << zelfde << 2 << geen << geen
                << "tumbelo: na \"--vragen\" hoort een map\nZie \"tumbelo --help\" voor de "
                   "opties.\n";
    }

    // Lays out the folders of the row, starts the built program in "werk" and compares its output,
    // messages and exit status. Unlike the other tests it shares no settings with the process
    // under test except the environment it passes on.
    void opdrachtregel()
    {
        QFETCH(QStringList, argumenten);
        QFETCH(QString, vragen);
        QFETCH(QByteArray, eersteVraag2);
        QFETCH(int, status);
        QFETCH(QString, kop);
        QFETCH(QString, uitvoer);
        QFETCH(QString, fouten);

        QTemporaryDir map;
        const QHash<QString, QString> plaatsen {
                {QStringLiteral("werk"), map.filePath(QStringLiteral("werk"))},
                {QStringLiteral("set"), map.filePath(QStringLiteral("set"))},
                {QStringLiteral("eigen"), map.filePath(QStringLiteral("thuis/tumbelo"))}};
        QVERIFY(QDir().mkpath(plaatsen[QStringLiteral("werk")]));
        if (!vragen.isEmpty()) {
            // The part after the colon says which files to copy and is read before the name is cut
            // back to the place. "set:2" gives "2" and "set"; "set:" gives an empty string, so
            // that a Data folder without files is made; "werk" has no colon and gets both files.
            const QString welke = vragen.contains(QLatin1Char(':')) ? vragen.section(':', 1)
                                                                    : QStringLiteral("12");
            vragen = vragen.section(':', 0, 0);
            const QString data = plaatsen[vragen] + QStringLiteral("/Data/");
            QVERIFY(QDir().mkpath(data));
            for (const QChar n : welke) {
                const QString naam = QStringLiteral("tumbelo%1.txt").arg(n);
                QVERIFY(QFile::copy(QStringLiteral(TUMBELO_ASSETS_DIR "/Data/") + naam,
                                    data + naam));
            }
            if (eersteVraag2 == "kladblok") {
                // The copy is removed before it is written again here and in the branch below:
                // QFile::copy carries the permissions over, so a copy of a read-only source could
                // not be opened for writing.
                QFile::remove(data + QStringLiteral("tumbelo2.txt"));
                schrijf(data + QStringLiteral("tumbelo2.txt"), kladblok());
            } else if (!eersteVraag2.isEmpty()) {
                const QString pad = data + QStringLiteral("tumbelo2.txt");
                QFile twee(pad);
                QVERIFY(twee.open(QIODevice::ReadOnly));
                QByteArray inhoud = twee.readAll();
                twee.close();
                // Cuts the old first line just before its CRLF, which stays in place, so the file
                // still has its 23 lines.
                inhoud.replace(0, inhoud.indexOf("\r\n"), eersteVraag2);
                QFile::remove(pad);
                schrijf(pad, inhoud);
            }
        }
        argumenten.replaceInStrings(QStringLiteral("{set}"), plaatsen[QStringLiteral("set")]);
        if (QTest::currentDataTag() == QLatin1String("controleer_met_een_bestand_als_vragenset"))
            schrijf(plaatsen[QStringLiteral("set")], "geen map");
        // Placeholders are filled in here for the header and for standard error, not for the
        // expected end of the output; a row that puts {map} in that column would compare it
        // literally.
        kop.replace(QStringLiteral("{map}"), map.path());
        fouten.replace(QStringLiteral("{map}"), map.path());

        QProcess programma;
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM goes too: a test run that sets it to a platform without a screen would
        // otherwise hide that the program needs one.
        for (const char *weg : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            omgeving.remove(QLatin1String(weg));
        // The user's own set is the row's, never the machine's.
        omgeving.insert(QStringLiteral("XDG_DATA_HOME"), map.filePath(QStringLiteral("thuis")));
        programma.setProcessEnvironment(omgeving);
        // The program starts in "werk" even when the row puts no questions there; then the search
        // moves on to the later places.
        programma.setWorkingDirectory(plaatsen[QStringLiteral("werk")]);
        programma.start(QStringLiteral(TUMBELO_PROGRAM), argumenten);
        // Also fails when the program could not be started at all, so the output read below
        // belongs to a finished process.
        QVERIFY(programma.waitForFinished(60000));
        const QString out = QString::fromUtf8(programma.readAllStandardOutput());
        const QString err = QString::fromUtf8(programma.readAllStandardError());
        // A crash is told apart from a normal end before the exit code is looked at, as that code
        // means nothing after a crash.
        QCOMPARE(programma.exitStatus(), QProcess::NormalExit);
        QVERIFY2(out.contains(kop), qPrintable(out));
        QVERIFY2(out.endsWith(uitvoer), qPrintable(out));
        // Every text contains and ends with the empty string, so the two checks above prove
        // nothing for a row that expects no output; this one does.
        if (kop.isEmpty() && uitvoer.isEmpty())
            QVERIFY2(out.isEmpty(), qPrintable(out));
        // Standard error is compared as a whole, so any extra warning, from Qt for instance, fails
        // the row, also where the check itself succeeds.
        QCOMPARE(err, fouten);
        QCOMPARE(programma.exitCode(), status);
    }

    // Each example line of the guide passes the check; only the 23 lines a file needs are missing.
    void gidsVoorbeelden()
    {
        QFile gids(QStringLiteral(TUMBELO_SOURCE_DIR "/docs/eigen-vragen.md"));
        QVERIFY(gids.open(QIODevice::ReadOnly));
        const QStringList tekst = QString::fromUtf8(gids.readAll()).split(QLatin1Char('\n'));
        // An example in the guide is found by this comment on a line of its own, directly followed
        // by a fenced block. A marker that is spelled otherwise is passed over without a word,
        // which is why the totals are checked at the end.
        const QRegularExpression kop(QStringLiteral("^<!-- voorbeeld: tumbelo([12])\\.txt -->$"));
        // Indexed by the number of the exercise, 1 or 2; element 0 is not used.
        int voorbeelden[3] = {};
        for (qsizetype i = 0; i < tekst.size(); ++i) {
            const QRegularExpressionMatch m = kop.match(tekst.at(i));
            if (!m.hasMatch())
                continue;
            const int oefening = m.captured(1).toInt();
            // value() gives an empty string beyond the last line, so a marker at the very end of
            // the guide fails here instead of reading out of range.
            QVERIFY2(tekst.value(i + 1).startsWith(QLatin1String("```")),
                     qPrintable(tekst.value(i + 1)));
            QStringList regels;
            // Skips the marker and the opening fence, then moves the index of the outer loop
            // itself up to the closing fence, so the search for the next marker goes on after the
            // block.
            for (i += 2; i < tekst.size() && !tekst.at(i).startsWith(QLatin1String("```")); ++i)
                regels << tekst.at(i);
            QVERIFY(!regels.isEmpty());
            const QList<Oefeningen::Probleem> problemen = Oefeningen::controleerRegels(
                    oefening, QStringLiteral("voorbeeld"), regels,
                    QStringLiteral(TUMBELO_ASSETS_DIR), Toolkit::checkPicture);
            QCOMPARE(problemen.size(), 1);
            QCOMPARE(problemen.first().regel, regels.size() + 1);
            voorbeelden[oefening] += int(regels.size());
        }
        // Without this the test would pass if no marker matched at all; each exercise needs at
        // least one example.
        QVERIFY(voorbeelden[1] > 0 && voorbeelden[2] > 0);
    }

private:
    // The summary of a file without remarks, shared by the table and by controleer(), which
    // expects it for the file that the row leaves alone.
    static QString in23(int oefening)
    {
        return QStringLiteral("tumbelo%1.txt: 23 vragen, in orde").arg(oefening);
    }
};

// Starts a QCoreApplication and no graphical one, so the test runs without a display; QImage does
// not need one. The class stands in this source file itself, so the code that moc makes for it has
// to be included below.
QTEST_GUILESS_MAIN(TstControleer)
#include "tst_controleer.moc"
