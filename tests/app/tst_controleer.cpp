// The check a teacher runs on her own question files, `tumbelo --controleer`: a table of small
// fixture files with one problem each, run from a folder other than the program's; the command
// itself started as a process without a display; and the guide's example lines.
#include "app/Controleer.h"
#include "toolkit/core/Folders.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using Oefeningen::Beeldkeuring;

namespace {

QByteArray schoneRegel(int oefening, int r)
{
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
    QByteArray inhoud;
    for (int r = 1; r <= aantal; ++r) {
        QByteArray regel = schoneRegel(oefening, r);
        for (const auto &[nr, anders] : vervang) {
            if (nr == r)
                regel = anders;
        }
        inhoud += regel + "\r\n";
    }
    return inhoud;
}

void schrijf(const QString &pad, const QByteArray &inhoud)
{
    QDir().mkpath(QFileInfo(pad).path());
    QFile uit(pad);
    if (!uit.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(pad));
    uit.write(inhoud);
}

} // namespace

class TstControleer : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_programma; // the application folder, with the pictures
    QTemporaryDir m_werk; // where the teacher starts the check, with her Data

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_programma.isValid() && m_werk.isValid());
        QImage beeld(4, 4, QImage::Format_RGB32);
        for (int i = 0; i < 4; ++i) {
            beeld.fill(QColor::fromHsv(90 * i, 255, 255));
            QDir().mkpath(m_programma.filePath(QStringLiteral("Beeld/Fruit")));
            QVERIFY(beeld.save(m_programma.filePath(QStringLiteral("Beeld/Fruit/p%1.png").arg(i))));
        }
        QVERIFY(beeld.save(m_programma.filePath(QStringLiteral("Beeld/Fruit/geheim.png"))));
        schrijf(m_programma.filePath(QStringLiteral("Beeld/Fruit/kapot.png")), "geen afbeelding");
        Toolkit::setApplicationFolder(m_programma.path());
        QDir::setCurrent(m_werk.path());
    }

    void controleer_data()
    {
        QTest::addColumn<int>("oefening"); // the file the row changes
        QTest::addColumn<QByteArray>("inhoud"); // "-": the file is missing
        QTest::addColumn<QString>("probleem"); // the one problem line; empty for none
        QTest::addColumn<QString>("samenvatting"); // of the changed file
        QTest::addColumn<int>("status");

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
        QTest::addRow("1_juiste_antwoord_met_spatie")
                << 1 << bestand(1, {{8, "\\Beeld\\Fruit\\p0.png|kiwi|peer|kiwi |pruim|banaan"}})
                << "Data/tumbelo1.txt:8: fout: het juiste antwoord \"kiwi\" staat niet precies zo "
                   "bij de vier antwoorden, dus elk antwoord telt als fout. Let op: \"kiwi \" "
                   "eindigt op een spatie."
                << "tumbelo1.txt: 23 vragen, 1 fout" << 1;
        const QByteArray vier = "|\\Beeld\\Fruit\\p0.png|\\Beeld\\Fruit\\p1.png|"
                                "\\Beeld\\Fruit\\p2.png|\\Beeld\\Fruit\\p3.png|";
        QTest::addRow("2_nummer_niet_1_tot_4")
                << 2 << bestand(2, {{3, "appel" + vier + "0"}})
                << "Data/tumbelo2.txt:3: fout: het laatste veld moet het nummer van de juiste "
                   "afbeelding zijn: 1, 2, 3 of 4. Er staat \"0\"."
                << "tumbelo2.txt: 23 vragen, 1 fout" << 1;
        QTest::addRow("2_nummer_met_spatie")
                << 2 << bestand(2, {{4, "appel" + vier + "3 "}})
                << "Data/tumbelo2.txt:4: fout: het laatste veld moet het nummer van de juiste "
                   "afbeelding zijn: 1, 2, 3 of 4. Er staat \"3 \". Let op: \"3 \" eindigt op "
                   "een spatie."
                << "tumbelo2.txt: 23 vragen, 1 fout" << 1;
        QTest::addRow("afbeelding_ontbreekt")
                << 2
                << bestand(2, {{10, "appel|\\Beeld\\Fruit\\p0.png|\\Beeld\\Fruit\\weg.png|"
                                    "\\Beeld\\Fruit\\p2.png|\\Beeld\\Fruit\\p3.png|1"}})
                << "Data/tumbelo2.txt:10: fout: de afbeelding \"\\Beeld\\Fruit\\weg.png\" "
                   "ontbreekt."
                << "tumbelo2.txt: 23 vragen, 1 fout" << 1;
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
        QTest::addRow("afbeelding_buiten_de_map")
                << 1 << bestand(1, {{14, "\\..\\p0.png|peer|peer|kiwi|pruim|appel"}})
                << "Data/tumbelo1.txt:14: fout: de afbeelding \"\\..\\p0.png\" ligt buiten de map "
                   "van het programma en wordt niet geopend."
                << "tumbelo1.txt: 23 vragen, 1 fout" << 1;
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

    void controleer()
    {
        QFETCH(int, oefening);
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, probleem);
        QFETCH(QString, samenvatting);
        QFETCH(int, status);

        const QString data = m_werk.filePath(QStringLiteral("Data/tumbelo%1.txt"));
        for (int n : {1, 2})
            schrijf(data.arg(n), bestand(n));
        if (inhoud == "-")
            QVERIFY(QFile::remove(data.arg(oefening)));
        else
            schrijf(data.arg(oefening), inhoud);

        // Running as root opens every file: the unreadable picture is told by the judge.
        const Oefeningen::Beeldkeurder keurder = [](const QString &pad) {
            return pad.endsWith(QLatin1String("/geheim.png")) ? Beeldkeuring::Onleesbaar
                                                              : App::keurAfbeelding(pad);
        };
        QString tekst;
        QTextStream uit(&tekst);
        QCOMPARE(App::controleer(uit, keurder), status);

        QStringList regels = tekst.split(QLatin1Char('\n'));
        QCOMPARE(regels.takeLast(), QString());
        QCOMPARE(regels.value(0), QStringLiteral("Oefening 1: ") + data.arg(1));
        QCOMPARE(regels.value(1), QStringLiteral("Oefening 2: ") + data.arg(2));
        QCOMPARE(regels.value(2), QStringLiteral("Afbeeldingen uit: ") + m_programma.path());
        const QStringList problemen = regels.filter(QRegularExpression(QStringLiteral("^Data/")));
        QCOMPARE(problemen, probleem.isEmpty() ? QStringList() : QStringList {probleem});
        const int ander = 3 - oefening;
        QCOMPARE(regels.mid(regels.size() - 2), oefening == 1
                                                        ? QStringList({samenvatting, in23(ander)})
                                                        : QStringList({in23(ander), samenvatting}));
        QCOMPARE(regels.size(), 3 + problemen.size() + 2);
    }

    // The real program, started from a folder of its own with no display at all.
    void opdrachtregel_data()
    {
        QTest::addColumn<QStringList>("argumenten");
        QTest::addColumn<bool>("vragen"); // the folder holds the shipped Data
        QTest::addColumn<QByteArray>("eersteVraag2"); // replaces line 1 of tumbelo2.txt
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("uitvoer"); // standard output ends so
        QTest::addColumn<QString>("fouten"); // standard error

        const QString geen;
        const QByteArray zelfde;
        QTest::addRow("controleer_de_meegeleverde_vragen")
                << QStringList {"--controleer"} << true << zelfde << 0
                << "tumbelo1.txt: 23 vragen, in orde\ntumbelo2.txt: 23 vragen, in orde\n"
                << geen;
        // The picture formats come from plugins, which load without a display too.
        QTest::addRow("jpeg_en_gif_zonder_scherm")
                << QStringList {"--controleer"} << true
                << QByteArray("kersen|\\Beeld\\landschap1.jpg|\\Beeld\\fruit.gif|"
                              "\\Beeld\\Fruit\\kersen.png|\\Beeld\\Fruit\\pruim.png|3")
                << 0 << "tumbelo1.txt: 23 vragen, in orde\ntumbelo2.txt: 23 vragen, in orde\n"
                << geen;
        QTest::addRow("controleer_zonder_vragen")
                << QStringList {"--controleer"} << false << zelfde << 1
                << "tumbelo1.txt: 0 vragen, 1 fout\ntumbelo2.txt: 0 vragen, 1 fout\n"
                << geen;
        QTest::addRow("help") << QStringList {"--help"} << false << zelfde << 0
                              << "Meer over eigen vragen en hun afbeeldingen: man tumbelo.\n"
                              << geen;
        QTest::addRow("h") << QStringList {"-h"} << false << zelfde << 0
                           << "Meer over eigen vragen en hun afbeeldingen: man tumbelo.\n"
                           << geen;
        QTest::addRow("version") << QStringList {"--version"} << false << zelfde << 0
                                 << "tumbelo " TUMBELO_VERSION "\n"
                                 << geen;
        QTest::addRow("onbekende_optie")
                << QStringList {"--controleer", "--stil"} << true << zelfde << 2 << geen
                << "tumbelo: onbekende optie of argument \"--stil\"\nZie \"tumbelo --help\" voor "
                   "de opties.\n";
    }

    void opdrachtregel()
    {
        QFETCH(QStringList, argumenten);
        QFETCH(bool, vragen);
        QFETCH(QByteArray, eersteVraag2);
        QFETCH(int, status);
        QFETCH(QString, uitvoer);
        QFETCH(QString, fouten);

        QTemporaryDir map;
        if (vragen) {
            QVERIFY(QDir().mkpath(map.filePath(QStringLiteral("Data"))));
            for (const char *naam : {"tumbelo1.txt", "tumbelo2.txt"}) {
                QVERIFY(QFile::copy(QStringLiteral(TUMBELO_ASSETS_DIR "/Data/") + naam,
                                    map.filePath(QStringLiteral("Data/")) + naam));
            }
        }
        if (!eersteVraag2.isEmpty()) {
            const QString pad = map.filePath(QStringLiteral("Data/tumbelo2.txt"));
            QFile twee(pad);
            QVERIFY(twee.open(QIODevice::ReadOnly));
            QByteArray inhoud = twee.readAll();
            twee.close();
            inhoud.replace(0, inhoud.indexOf("\r\n"), eersteVraag2);
            QFile::remove(pad);
            schrijf(pad, inhoud);
        }
        QProcess programma;
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        for (const char *weg : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            omgeving.remove(QLatin1String(weg));
        programma.setProcessEnvironment(omgeving);
        programma.setWorkingDirectory(map.path());
        programma.start(QStringLiteral(TUMBELO_PROGRAM), argumenten);
        QVERIFY(programma.waitForFinished(60000));
        const QString out = QString::fromUtf8(programma.readAllStandardOutput());
        const QString err = QString::fromUtf8(programma.readAllStandardError());
        QCOMPARE(programma.exitStatus(), QProcess::NormalExit);
        QVERIFY2(out.endsWith(uitvoer), qPrintable(out));
        QCOMPARE(err, fouten);
        QCOMPARE(programma.exitCode(), status);
    }

    // Each example line of the guide passes the check; only the 23 lines a file needs are missing.
    void gidsVoorbeelden()
    {
        QFile gids(QStringLiteral(TUMBELO_SOURCE_DIR "/docs/eigen-vragen.md"));
        QVERIFY(gids.open(QIODevice::ReadOnly));
        const QStringList tekst = QString::fromUtf8(gids.readAll()).split(QLatin1Char('\n'));
        const QRegularExpression kop(QStringLiteral("^<!-- voorbeeld: tumbelo([12])\\.txt -->$"));
        int voorbeelden[3] = {};
        for (qsizetype i = 0; i < tekst.size(); ++i) {
            const QRegularExpressionMatch m = kop.match(tekst.at(i));
            if (!m.hasMatch())
                continue;
            const int oefening = m.captured(1).toInt();
            QVERIFY2(tekst.value(i + 1).startsWith(QLatin1String("```")),
                     qPrintable(tekst.value(i + 1)));
            QStringList regels;
            for (i += 2; i < tekst.size() && !tekst.at(i).startsWith(QLatin1String("```")); ++i)
                regels << tekst.at(i);
            QVERIFY(!regels.isEmpty());
            const QList<Oefeningen::Probleem> problemen = Oefeningen::controleerRegels(
                    oefening, QStringLiteral("voorbeeld"), regels,
                    {QStringLiteral(TUMBELO_ASSETS_DIR)}, App::keurAfbeelding);
            QCOMPARE(problemen.size(), 1);
            QCOMPARE(problemen.first().regel, regels.size() + 1);
            voorbeelden[oefening] += int(regels.size());
        }
        QVERIFY(voorbeelden[1] > 0 && voorbeelden[2] > 0);
    }

private:
    static QString in23(int oefening)
    {
        return QStringLiteral("tumbelo%1.txt: 23 vragen, in orde").arg(oefening);
    }
};

QTEST_GUILESS_MAIN(TstControleer)
#include "tst_controleer.moc"
