// Both exercise screens played through on the offscreen platform: a seeded generator, sounds
// counted, dialogs answered by the test, timer ticks fired by hand.
#include "support/Oefenmap.h"
#include "support/Play.h"

#include "exercises/screens/frmTumbelo1.h"
#include "exercises/screens/frmTumbelo2.h"
#include "media/Geluid.h"
#include "results/Resultaten.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Timer.h"
#include "toolkit/core/Algemeen.h"
#include "toolkit/core/ForTests.h"
#include "toolkit/core/Random.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <memory>

using Algemeen::AntwoordToegelaten;
using Toolkit::Label;
using Toolkit::Picture;

class TestOefenschermen : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Oefenmap> m_map;
    QPointer<ExerciseScreen> m_scherm;
    QList<QByteArray> m_geluiden;
    QStringList m_vragen; // yes/no boxes: title, then text
    QStringList m_meldingen;
    bool m_ja = true;
    bool m_volgendeBijEinde = false;
    int m_einden = 0;
    int m_verlaten = 0; // the screen asked for the menu
    std::function<void()> m_bijEinde; // checks the screen while the end message is up

    ExerciseScreen *open(int oefening)
    {
        if (oefening == 1)
            m_scherm = new frmTumbelo1;
        else
            m_scherm = new frmTumbelo2;
        connect(m_scherm, &ExerciseScreen::leaving, this, [this] { ++m_verlaten; });
        m_scherm->Show();
        return m_scherm;
    }

    template<class T>
    T *kind(const QString &naam) const
    {
        return TestSupport::control<T>(m_scherm, naam);
    }

    Label *label(const QString &naam) const { return kind<Label>(naam); }
    Picture *afbeelding(const QString &naam) const { return kind<Picture>(naam); }
    QPushButton *knop(const QString &naam) const { return kind<QPushButton>(naam); }
    Picture *antwoord(int i) const { return afbeelding(QStringLiteral("imgAntwoord_%1").arg(i)); }

    // A wrong answer; in exercise 1 the one that differs from the right name only in case.
    int fout() const
    {
        const int goed = TestSupport::rightAnswer(m_scherm);
        if (qobject_cast<frmTumbelo1 *>(m_scherm)) {
            const QString oplossing = label(QStringLiteral("lblOplossing"))->text();
            for (int i = 0; i < 4; ++i) {
                const QString tekst = label(QStringLiteral("lblAntwoord_%1").arg(i))->text();
                if (tekst != oplossing && tekst.compare(oplossing, Qt::CaseInsensitive) == 0)
                    return i;
            }
        }
        return (goed + 1) % 4;
    }

    // Exercise 1 takes a click on the name or on the button around it; both are used in turn.
    void klikAntwoord(int i, int vraag) { TestSupport::clickAnswer(m_scherm, i, vraag % 2 == 1); }

    void tijdOm() { TestSupport::fire(m_scherm, QStringLiteral("tmrTijd"), 10); }

    // The settings panel opened from the tool strip and closed with "Sluiten", which sets the
    // screen up again; `tussendoor` is clicked while it is open.
    void instellingen(const QString &tussendoor = QString())
    {
        QTest::mouseClick(afbeelding(QStringLiteral("imgInstellen")), Qt::LeftButton);
        QVERIFY(kind<QWidget>(QStringLiteral("fraInstellen"))->isVisible());
        if (!tussendoor.isEmpty())
            QTest::mouseClick(kind<QWidget>(tussendoor), Qt::LeftButton);
        QTest::mouseClick(knop(QStringLiteral("cmdInstellen")), Qt::LeftButton);
        QVERIFY(!kind<QWidget>(QStringLiteral("fraInstellen"))->isVisible());
    }

    // What one question of a series should show once it is over.
    struct Afgelopen
    {
        int vraag = 0; // 1 to 10
        int goed = 0; // right answers so far, this one included
        bool isGoed = false;
        int geklikt = -1; // the answer clicked; -1 when the time ran out
        int juisteKnop = -1;
        std::array<qint64, 4> antwoorden {}; // the answers' pictures while the question was open
        qsizetype geluidenVoor = 0;
        bool geluid = true;
    };

    // A question just put up: answers open and enabled, no mark and no solution yet; exercise
    // 1's buttons all cyan. Notes the right answer and what the answers look like.
    void vraagOpen(Afgelopen &verwacht)
    {
        QVERIFY(AntwoordToegelaten);
        QVERIFY(!afbeelding(QStringLiteral("imgControle"))->isVisible());
        QVERIFY(!label(QStringLiteral("lblOplossing2"))->isVisible());
        verwacht.juisteKnop = TestSupport::rightAnswer(m_scherm);
        QVERIFY(verwacht.juisteKnop >= 0);
        auto *een = qobject_cast<frmTumbelo1 *>(m_scherm);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(antwoord(i)->isEnabled());
            verwacht.antwoorden[i] = antwoord(i)->picture().cacheKey();
            if (een)
                QCOMPARE(verwacht.antwoorden[i], een->imgStart.cacheKey());
        }
        verwacht.geluidenVoor = m_geluiden.size();
    }

    // A finished question: the score line, the mark and the sound; the solution, and the
    // buttons marked (exercise 1) or left alone (exercise 2); no answer open any more.
    void vraagAfgelopen(const Afgelopen &verwacht)
    {
        QVERIFY(!AntwoordToegelaten);
        QCOMPARE(label(QStringLiteral("lblScore"))->text(), QString::number(verwacht.goed));
        QCOMPARE(label(QStringLiteral("lblMaxScore"))->text(), QString::number(verwacht.vraag));
        QVERIFY(label(QStringLiteral("lbl1"))->isVisible());
        QCOMPARE(label(QStringLiteral("lbl1"))->text(), QStringLiteral("JE SCORE IS"));
        QCOMPARE(label(QStringLiteral("lbl2"))->text(), QStringLiteral("op"));
        QVERIFY(afbeelding(QStringLiteral("imgControle"))->isVisible());
        QCOMPARE(afbeelding(QStringLiteral("imgControle"))->picture().cacheKey(),
                 (verwacht.isGoed ? m_scherm->imgGoed : m_scherm->imgFout).cacheKey());
        if (verwacht.geluid) {
            QCOMPARE(m_geluiden.size(), verwacht.geluidenVoor + 1);
            QCOMPARE(m_geluiden.last(), verwacht.isGoed ? QByteArray("GOED") : QByteArray("FOUT"));
        } else {
            QCOMPARE(m_geluiden.size(), verwacht.geluidenVoor);
        }

        QVERIFY(label(QStringLiteral("lblOplossing2"))->isVisible());
        QCOMPARE(label(QStringLiteral("lblOplossing2"))->text(),
                 QStringLiteral("Het juiste antwoord is :"));
        if (auto *een = qobject_cast<frmTumbelo1 *>(m_scherm)) {
            QVERIFY(label(QStringLiteral("lblOplossing"))->isVisible());
            QCOMPARE(label(QStringLiteral("lblOplossing"))->text(),
                     label(QStringLiteral("lblAntwoord_%1").arg(verwacht.juisteKnop))->text());
            for (int i = 0; i < 4; ++i) {
                const QPixmap &knop = i != verwacht.geklikt ? een->imgStart
                                      : verwacht.isGoed     ? een->imgJuist
                                                            : een->imgFout2;
                QCOMPARE(antwoord(i)->picture().cacheKey(), knop.cacheKey());
            }
        } else {
            Picture *oplossing = afbeelding(QStringLiteral("imgOplossing"));
            QVERIFY(oplossing->isVisible());
            QCOMPARE(oplossing->picture().toImage().pixelColor(0, 0),
                     Oefenmap::kleur(verwacht.juisteKnop));
            for (int i = 0; i < 4; ++i)
                QCOMPARE(antwoord(i)->picture().cacheKey(), verwacht.antwoorden[i]);
        }
        for (int i = 0; i < 4; ++i)
            QVERIFY(!antwoord(i)->isEnabled());
    }

    // A second click, or a tick, after the question is over changes nothing.
    void nietNogEensGeteld(const Afgelopen &verwacht)
    {
        klikAntwoord(verwacht.juisteKnop, verwacht.vraag);
        TestSupport::fire(m_scherm, QStringLiteral("tmrTijd"));
        QCOMPARE(label(QStringLiteral("lblScore"))->text(), QString::number(verwacht.goed));
        QCOMPARE(label(QStringLiteral("lblMaxScore"))->text(), QString::number(verwacht.vraag));
        QCOMPARE(m_geluiden.size(), verwacht.geluidenVoor + (verwacht.geluid ? 1 : 0));
    }

    // The end message after the tenth question, then Yes (the idle screen, ready for a new
    // series with the flags kept) or No (back to the menu).
    void eindeVanDeReeks(const QString &puntenregel, bool nogEens, bool geluid)
    {
        QCOMPARE(m_vragen.size(), 2);
        QCOMPARE(m_vragen.at(0), QStringLiteral("EINDE !"));
        QCOMPARE(m_vragen.at(1),
                 QStringLiteral("Deze oefeningenreeks is ten einde.\nJe hebt 10 oefeningen "
                                "gemaakt.\n\n")
                         + puntenregel + QStringLiteral("\n\nWil je nog eens oefenen ?"));
        QVERIFY(!m_volgendeBijEinde);

        if (!nogEens) {
            TestSupport::settle();
            QCOMPARE(m_verlaten, 1);
            QVERIFY(!m_scherm);
            return;
        }
        QVERIFY(m_scherm);
        QVERIFY(knop(QStringLiteral("cmdStarten"))->isVisible());
        QVERIFY(!knop(QStringLiteral("cmdVolgende"))->isVisible());
        QVERIFY(afbeelding(QStringLiteral("img01"))->isVisible());
        QVERIFY(!label(QStringLiteral("lblScore"))->isVisible());
        QVERIFY(!afbeelding(QStringLiteral("imgControle"))->isVisible());
        QVERIFY(!AntwoordToegelaten);
        QCOMPARE(kind<QCheckBox>(QStringLiteral("chkGeluid"))->isChecked(), geluid);
        QTest::mouseClick(knop(QStringLiteral("cmdStarten")), Qt::LeftButton);
        QCOMPARE(label(QStringLiteral("lblScore"))->text(), QStringLiteral("0"));
        QCOMPARE(label(QStringLiteral("lblMaxScore"))->text(), QStringLiteral("0"));
        QVERIFY(AntwoordToegelaten);
        QCOMPARE(m_verlaten, 0);
    }

    // The line the first question reads with the generator seeded at 7, seen on a good question
    // file, whose line r asks for "fruit<r>". The generator is seeded at 7 again afterwards.
    int eersteRegel(int oefening)
    {
        Toolkit::seedForTests(7);
        open(oefening);
        QTest::mouseClick(knop(QStringLiteral("cmdStarten")), Qt::LeftButton);
        const QString naam = label(oefening == 1 ? QStringLiteral("lblOplossing")
                                                 : QStringLiteral("lblAntwoord"))
                                     ->text();
        m_scherm->Unload();
        TestSupport::settle();
        Toolkit::seedForTests(7);
        return naam.mid(int(qstrlen("fruit"))).toInt();
    }

    // Sounds counted, the end of the program counted, dialogs answered by the test.
    void zetNaden()
    {
        Geluid::setPlayerForTests([this](const QByteArray &geluid) { m_geluiden << geluid; });
        Toolkit::setEndHandlerForTests([this] { ++m_einden; });
        Toolkit::DialogAnswers antwoorden;
        antwoorden.yesNo = [this](const QString &tekst, const QString &titel) {
            m_vragen << titel << tekst;
            m_volgendeBijEinde = m_scherm->cmdVolgende->isVisible();
            if (m_bijEinde)
                m_bijEinde();
            return m_ja;
        };
        antwoorden.message = [this](const QString &tekst, const QString &) {
            m_meldingen << tekst;
        };
        Toolkit::setDialogAnswersForTests(antwoorden);
    }

    // The rows of the results file in `map`, each column by name.
    static QList<QVariantMap> bewaardeRijen(const QString &map)
    {
        QList<QVariantMap> rijen;
        {
            QSqlDatabase db
                    = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test"));
            db.setDatabaseName(QDir(map).filePath(QStringLiteral("resultaten.sqlite")));
            if (db.open()) {
                QSqlQuery q(QStringLiteral("SELECT * FROM antwoorden ORDER BY id"), db);
                while (q.next()) {
                    QVariantMap rij;
                    for (int i = 0; i < q.record().count(); ++i)
                        rij[q.record().fieldName(i)] = q.value(i);
                    rijen << rij;
                }
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("test"));
        return rijen;
    }

    QTemporaryDir m_gegevens; // the user's data folder
    QPointingDevice *m_aanraakscherm = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_gegevens.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_gegevens.path()));
        m_aanraakscherm = QTest::createTouchDevice();
    }

    void cleanupTestCase() { delete m_aanraakscherm; }

    void init()
    {
        Toolkit::resetForTests();
        zetNaden();
        m_map = std::make_unique<Oefenmap>();
        Toolkit::seedForTests(7);
        m_geluiden.clear();
        m_vragen.clear();
        m_meldingen.clear();
        m_einden = 0;
        m_verlaten = 0;
        m_bijEinde = nullptr;
    }

    void cleanup()
    {
        if (m_scherm)
            m_scherm->Unload();
        TestSupport::settle();
        QVERIFY(!m_scherm);
        // Leaving an exercise goes back to the menu; it never ends the program.
        QCOMPARE(m_einden, 0);
    }

    void ontwerp_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::addRow("oefening_1") << 1;
        QTest::addRow("oefening_2") << 2;
    }

    // The idle screen: "Starten", both flags checked, nothing of a question on view.
    void ontwerp()
    {
        QFETCH(int, oefening);
        ExerciseScreen *s = open(oefening);
        QCOMPARE(s->caption(), QStringLiteral("  TUMBELO  %1").arg(oefening));
        QVERIFY(knop(QStringLiteral("cmdStarten"))->isVisible());
        QVERIFY(!knop(QStringLiteral("cmdVolgende"))->isVisible());
        QVERIFY(kind<QCheckBox>(QStringLiteral("chkTijd"))->isChecked());
        QVERIFY(kind<QCheckBox>(QStringLiteral("chkGeluid"))->isChecked());
        QVERIFY(afbeelding(QStringLiteral("img01"))->isVisible());
        QVERIFY(!afbeelding(QStringLiteral("img01"))->picture().isNull());
        QVERIFY(!afbeelding(QStringLiteral("img02"))->isVisible());
        for (const char *naam : {"lblVraag1", "lblVraag2", "lbl1", "lbl2", "lblScore",
                                 "lblMaxScore", "lblOplossing2", "lblTijd", "lblTijd2", "lblTijd3"})
            QVERIFY2(!label(QLatin1String(naam))->isVisible(), naam);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!antwoord(i)->isVisible());
            QCOMPARE(antwoord(i)->cursor().shape(), Toolkit::handCursor().shape());
        }
        QVERIFY(!kind<QWidget>(QStringLiteral("fraInstellen"))->isVisible());
        QVERIFY(!kind<QWidget>(QStringLiteral("fraOgen"))->isVisible());
        QVERIFY(!AntwoordToegelaten);
    }

    void reeks_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::addColumn<QString>("verloop"); // G right, F wrong, T time runs out
        QTest::addColumn<bool>("geluid");
        QTest::addColumn<QString>("puntenregel");
        QTest::addColumn<bool>("nogEens");

        QTest::addRow("oefening_1_gemengd")
                << 1 << "GFGTGFFTGG" << true << "Je hebt 5 punten behaald." << true;
        QTest::addRow("oefening_1_een_punt")
                << 1 << "FFFFGFFFFT" << true << "Je hebt 1 punt behaald." << false;
        QTest::addRow("oefening_1_alles_goed")
                << 1 << "GGGGGGGGGG" << false << "Je hebt 10 punten behaald." << true;
        QTest::addRow("oefening_2_gemengd")
                << 2 << "GFGTGFFTGG" << true << "Je hebt 5 punten behaald." << false;
        QTest::addRow("oefening_2_niets")
                << 2 << "TFTFTFTFTF" << true << "Je hebt 0 punten behaald." << true;
        QTest::addRow("oefening_2_een_punt_stil")
                << 2 << "TTTTTTTTTG" << false << "Je hebt 1 punt behaald." << true;
    }

    void reeks()
    {
        QFETCH(int, oefening);
        QFETCH(QString, verloop);
        QFETCH(bool, geluid);
        QFETCH(QString, puntenregel);
        QFETCH(bool, nogEens);

        m_ja = nogEens;
        open(oefening);
        if (!geluid)
            instellingen(QStringLiteral("chkGeluid"));
        QTest::mouseClick(knop(QStringLiteral("cmdStarten")), Qt::LeftButton);
        QVERIFY(!knop(QStringLiteral("cmdStarten"))->isVisible());
        QVERIFY(!afbeelding(QStringLiteral("img01"))->isVisible());
        QVERIFY(afbeelding(QStringLiteral("img02"))->isVisible());

        int goed = 0;
        for (int vraag = 1; vraag <= 10; ++vraag) {
            const QChar stap = verloop.at(vraag - 1);
            Afgelopen verwacht;
            verwacht.vraag = vraag;
            verwacht.geluid = geluid;
            verwacht.isGoed = stap == QLatin1Char('G');
            vraagOpen(verwacht);
            if (QTest::currentTestFailed())
                return;
            if (stap == QLatin1Char('G'))
                verwacht.geklikt = verwacht.juisteKnop;
            else if (stap == QLatin1Char('F'))
                verwacht.geklikt = fout();
            goed += verwacht.isGoed;
            verwacht.goed = goed;

            // The tenth question's end is checked while the end message is up.
            if (vraag == 10)
                m_bijEinde = [this, verwacht] {
                    vraagAfgelopen(verwacht);
                };
            if (verwacht.geklikt >= 0)
                klikAntwoord(verwacht.geklikt, vraag);
            else
                tijdOm();
            if (vraag == 10)
                break;
            vraagAfgelopen(verwacht);
            nietNogEensGeteld(verwacht);
            if (QTest::currentTestFailed())
                return;

            QVERIFY(m_vragen.isEmpty());
            QVERIFY(knop(QStringLiteral("cmdVolgende"))->isVisible());
            QVERIFY(knop(QStringLiteral("cmdVolgende"))->isEnabled());
            QTest::mouseClick(knop(QStringLiteral("cmdVolgende")), Qt::LeftButton);
            QVERIFY(!knop(QStringLiteral("cmdVolgende"))->isVisible());
        }
        m_bijEinde = nullptr;

        eindeVanDeReeks(puntenregel, nogEens, geluid);
        QVERIFY(m_meldingen.isEmpty());
    }

    void aftelling_data() { ontwerp_data(); }

    void aftelling()
    {
        QFETCH(int, oefening);
        open(oefening);
        Label *getal = label(QStringLiteral("lblTijd"));
        Label *woorden = label(QStringLiteral("lblTijd2"));
        auto *tmrTijd = kind<Toolkit::Timer>(QStringLiteral("tmrTijd"));
        const auto stand = [&] {
            return getal->text() + QLatin1Char(' ') + woorden->text();
        };

        QTest::mouseClick(knop(QStringLiteral("cmdStarten")), Qt::LeftButton);
        QVERIFY(tmrTijd->isEnabled());
        QVERIFY(getal->isVisible() && woorden->isVisible());
        QVERIFY(label(QStringLiteral("lblTijd3"))->isVisible());
        QCOMPARE(label(QStringLiteral("lblTijd3"))->text(), QStringLiteral("Je hebt nog"));
        QCOMPARE(stand(), QStringLiteral("10 seconden over"));
        for (int over = 9; over >= 1; --over) {
            tmrTijd->fire();
            QCOMPARE(stand(), QStringLiteral("%1 %2").arg(over).arg(over == 1 ? "seconde over"
                                                                              : "seconden over"));
        }

        // Answered with one second left: the count stands still, the next question starts at 10.
        klikAntwoord(TestSupport::rightAnswer(m_scherm), 2);
        tmrTijd->fire();
        QCOMPARE(stand(), QStringLiteral("1 seconde over"));
        QTest::mouseClick(knop(QStringLiteral("cmdVolgende")), Qt::LeftButton);
        QCOMPARE(stand(), QStringLiteral("10 seconden over"));

        tijdOm();
        QCOMPARE(stand(), QStringLiteral("0 seconden over"));
        QVERIFY(!tmrTijd->isEnabled());
        QCOMPARE(label(QStringLiteral("lblMaxScore"))->text(), QStringLiteral("2"));

        // The time limit switched off in the settings panel: the labels go at once; the next
        // series has no labels and no countdown, and its question waits.
        QTest::mouseClick(afbeelding(QStringLiteral("imgInstellen")), Qt::LeftButton);
        QTest::mouseClick(kind<QCheckBox>(QStringLiteral("chkTijd")), Qt::LeftButton);
        QVERIFY(!kind<QCheckBox>(QStringLiteral("chkTijd"))->isChecked());
        QVERIFY(!getal->isVisible() && !woorden->isVisible());
        QVERIFY(!label(QStringLiteral("lblTijd3"))->isVisible());
        QTest::mouseClick(knop(QStringLiteral("cmdInstellen")), Qt::LeftButton);
        QTest::mouseClick(knop(QStringLiteral("cmdStarten")), Qt::LeftButton);
        QVERIFY(!getal->isVisible());
        QVERIFY(!tmrTijd->isEnabled());
        QVERIFY(AntwoordToegelaten);
    }

    void slechtBestand_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::addColumn<QString>("bestand");
        QTest::addColumn<QByteArray>("inhoud"); // "-" removes the file
        QTest::addColumn<QString>("melding");
        QTest::addColumn<bool>("regelGenoemd");

        const auto elkeRegel = [](const QByteArray &regel) {
            QByteArray inhoud;
            for (int r = 0; r < 23; ++r)
                inhoud += regel + "\r\n";
            return inhoud;
        };
        const QString data1 = QStringLiteral("Data/tumbelo1.txt");
        const QString data2 = QStringLiteral("Data/tumbelo2.txt");
        const QByteArray pic = "\\Beeld\\Fruit\\p0.png";

        QTest::addRow("1_geen_bestand")
                << 1 << data1 << QByteArray("-") << "dit vragenbestand ontbreekt." << false;
        QTest::addRow("1_afbeelding_onleesbaar")
                << 1 << data1 << elkeRegel("\\Beeld\\Fruit\\kapot.png|a|a|b|c|d")
                << "de afbeelding \"\\Beeld\\Fruit\\kapot.png\" kan niet gelezen worden." << true;
        QTest::addRow("2_nummer_5")
                << 2 << data2 << elkeRegel("a|" + pic + "|" + pic + "|" + pic + "|" + pic + "|5")
                << "1, 2, 3 of 4. Er staat \"5\"." << true;
        QTest::addRow("2_afbeelding_onleesbaar")
                << 2 << data2
                << elkeRegel("a|" + pic + "|\\Beeld\\Fruit\\kapot.png|" + pic + "|" + pic + "|1")
                << "kan niet gelezen worden." << true;
        // A blank name would be an empty button: told as the other line faults are.
        QTest::addRow("1_antwoord_leeg")
                << 1 << data1 << elkeRegel(pic + "|limoen|limoen|citroen||avocado")
                << "antwoord 3 is leeg: het kind ziet een lege knop." << true;
        QTest::addRow("2_naam_leeg")
                << 2 << data2 << elkeRegel("|" + pic + "|" + pic + "|" + pic + "|" + pic + "|1")
                << "de naam is leeg" << true;
        // Saved by Windows Notepad as "Unicode": the whole reason reaches the box, up to its
        // last word.
        QFile kladblok(QStringLiteral(TUMBELO_SOURCE_DIR "/tests/exercises/kladblok-utf16.txt"));
        QVERIFY(kladblok.open(QIODevice::ReadOnly));
        QTest::addRow("1_utf_16_van_kladblok")
                << 1 << data1 << kladblok.readAll()
                << "dit vragenbestand is opgeslagen als UTF-16 (in Kladblok heet dat \"Unicode\" "
                   "of \"UTF-16 LE\") en kan zo niet gelezen worden. Sla het op als \"ANSI\" of "
                   "UTF-8: kies in Kladblok \"Bestand\", \"Opslaan als\", zet onderaan "
                   "\"Codering\" op \"ANSI\" of \"UTF-8\" en klik op \"Opslaan\"."
                << false;
    }

    // A fault is told once, naming the file (and the line), and the screen is left cleanly. The
    // reader's faults each have their row in tst_vragenbestand; a picture that is there but does
    // not decode shows only here.
    void slechtBestand()
    {
        QFETCH(int, oefening);
        QFETCH(QString, bestand);
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, melding);
        QFETCH(bool, regelGenoemd);

        const int regel = eersteRegel(oefening);
        if (inhoud == "-")
            m_map->wis(bestand);
        else
            m_map->schrijf(bestand, inhoud);

        open(oefening);
        if (m_meldingen.isEmpty())
            QTest::mouseClick(knop(QStringLiteral("cmdStarten")), Qt::LeftButton);

        QCOMPARE(m_meldingen.size(), 1);
        const QString tekst = m_meldingen.first();
        QVERIFY2(tekst.contains(m_map->pad(bestand)), qPrintable(tekst));
        QVERIFY2(tekst.contains(melding), qPrintable(tekst));
        QVERIFY2(std::none_of(tekst.begin(), tekst.end(),
                              [](QChar c) {
                                  return c != u'\n' && c.category() == QChar::Other_Control;
                              }),
                 qPrintable(tekst));
        QCOMPARE(tekst.contains(QStringLiteral("op regel %1:").arg(regel)), regelGenoemd);
        QVERIFY(!AntwoordToegelaten);

        TestSupport::settle();
        QCOMPARE(m_verlaten, 1);
        QVERIFY(!m_scherm);
        QCOMPARE(m_meldingen.size(), 1);
    }

    // A backdrop is decoration: a missing one is told once, and the child plays on.
    void ontbrekendeAchtergrond()
    {
        m_map->wis(QStringLiteral("Beeld/fruit.gif"));
        open(1);
        QCOMPARE(m_meldingen.size(), 1);
        QVERIFY(m_meldingen.first().contains(m_map->pad(QStringLiteral("Beeld/fruit.gif"))));
        QTest::mouseClick(knop(QStringLiteral("cmdStarten")), Qt::LeftButton);
        QVERIFY(AntwoordToegelaten);
        instellingen(); // the set-up runs again; the fault is not told twice
        QCOMPARE(m_meldingen.size(), 1);
        QVERIFY(m_scherm);

        // Told once per run: a fresh run tells it again.
        Toolkit::resetForTests();
        zetNaden();
        instellingen();
        QCOMPARE(m_meldingen.size(), 2);
        QVERIFY(m_scherm);
    }

    void volgendeNaHetAntwoord_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::addColumn<bool>("dubbelklik"); // else a second, separate click on "Volgende"

        // Exercise 2's "Volgende" appears over the inner corners of the four pictures.
        QTest::addRow("oefening_2_dubbelklik_in_de_hoek") << 2 << true;
        QTest::addRow("oefening_2_snel_op_volgende") << 2 << false;
        QTest::addRow("oefening_1_snel_op_volgende") << 1 << false;
    }

    // A press on "Volgende" that follows the answer too closely does not skip the feedback. Real
    // mouse events through the window, so that each lands on what lies under it at that moment.
    void volgendeNaHetAntwoord()
    {
        QFETCH(int, oefening);
        QFETCH(bool, dubbelklik);

        QStyleHints *hints = QGuiApplication::styleHints();
        const auto herstel = qScopeGuard([hints, was = hints->mouseDoubleClickInterval()] {
            hints->setMouseDoubleClickInterval(was);
        });
        // Long enough that the test clock's own step between two clicks falls inside it.
        const int interval = dubbelklik ? hints->mouseDoubleClickInterval() : 2000;
        hints->setMouseDoubleClickInterval(interval);

        ExerciseScreen *s = open(oefening);
        QWindow *venster = s->windowHandle();
        QVERIFY(venster);
        QTest::mouseClick(knop(QStringLiteral("cmdStarten")), Qt::LeftButton);
        QVERIFY(AntwoordToegelaten);
        QPushButton *volgende = knop(QStringLiteral("cmdVolgende"));
        const auto inVenster = [s](const QWidget *w, const QPoint &p) {
            return w->mapTo(s, p);
        };

        if (dubbelklik) {
            const QRect hoek = antwoord(0)->geometry() & volgende->geometry();
            QVERIFY(!hoek.isEmpty());
            const QPoint punt = inVenster(s->area(), hoek.center());
            QTest::mouseDClick(venster, Qt::LeftButton, {}, punt);
        } else {
            QTest::mouseClick(venster, Qt::LeftButton, {},
                              inVenster(antwoord(0), antwoord(0)->rect().center()));
            QVERIFY(volgende->isVisible());
            QTest::mouseClick(venster, Qt::LeftButton, {},
                              inVenster(volgende, volgende->rect().center()));
        }

        // The first question is over and its feedback stays.
        QCOMPARE(label(QStringLiteral("lblMaxScore"))->text(), QStringLiteral("1"));
        QCOMPARE(m_geluiden.size(), 1);
        QVERIFY(afbeelding(QStringLiteral("imgControle"))->isVisible());
        QVERIFY(label(QStringLiteral("lblOplossing2"))->isVisible());
        QVERIFY(volgende->isVisible() && volgende->isEnabled());
        QVERIFY(!AntwoordToegelaten);

        // A press once the interval is over is the child's own: the next question.
        QTest::mouseClick(venster, Qt::LeftButton, {},
                          inVenster(volgende, volgende->rect().center()), interval);
        QVERIFY(!volgende->isVisible());
        QVERIFY(!afbeelding(QStringLiteral("imgControle"))->isVisible());
        QVERIFY(AntwoordToegelaten);
        QCOMPARE(label(QStringLiteral("lblMaxScore"))->text(), QStringLiteral("1"));
    }

    void volgordeNaHetAntwoord_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::addColumn<QChar>("stap"); // G right, F wrong, T time runs out
        for (int oefening : {1, 2}) {
            for (char stap : {'G', 'F', 'T'})
                QTest::addRow("oefening_%d_%c", oefening, stap) << oefening << QChar(stap);
        }
    }

    // The sound comes first: while it plays, the question is counted but nothing else of the
    // feedback shows yet.
    void volgordeNaHetAntwoord()
    {
        QFETCH(int, oefening);
        QFETCH(QChar, stap);

        ExerciseScreen *s = open(oefening);
        auto *een = qobject_cast<frmTumbelo1 *>(s);
        QTest::mouseClick(knop(QStringLiteral("cmdStarten")), Qt::LeftButton);
        const int geklikt = stap == QLatin1Char('G') ? TestSupport::rightAnswer(s) : fout();

        QStringList bijGeluid; // what shows when the sound starts
        Geluid::setPlayerForTests([&](const QByteArray &) {
            bijGeluid << QStringLiteral("score %1 op %2")
                                 .arg(label(QStringLiteral("lblScore"))->text(),
                                      label(QStringLiteral("lblMaxScore"))->text());
            for (const char *naam : {"imgControle", "lblOplossing2", "cmdVolgende"}) {
                if (kind<QWidget>(QLatin1String(naam))->isVisible())
                    bijGeluid << QLatin1String(naam);
            }
            if (een && antwoord(geklikt)->picture().cacheKey() != een->imgStart.cacheKey())
                bijGeluid << QStringLiteral("knop gemarkeerd");
        });
        const auto herstel = qScopeGuard([this] { zetNaden(); });

        if (stap == QLatin1Char('T'))
            tijdOm();
        else
            klikAntwoord(geklikt, 0);

        QCOMPARE(bijGeluid, QStringList {QStringLiteral("score 0 op 1")});
        QCOMPARE(label(QStringLiteral("lblScore"))->text(),
                 stap == QLatin1Char('G') ? QStringLiteral("1") : QStringLiteral("0"));
        QVERIFY(afbeelding(QStringLiteral("imgControle"))->isVisible());
        QVERIFY(label(QStringLiteral("lblOplossing2"))->isVisible());
        QVERIFY(knop(QStringLiteral("cmdVolgende"))->isVisible());
    }

    void eindeAlleenMetKnoppen_data()
    {
        QTest::addColumn<QString>("knop");
        QTest::addRow("Ja") << QStringLiteral("Ja");
        QTest::addRow("Nee") << QStringLiteral("Nee");
    }

    // The real "EINDE !" box: Escape and the window's close button leave it up; only "Ja" and
    // "Nee" answer it.
    void eindeAlleenMetKnoppen()
    {
        QFETCH(QString, knop);
        Toolkit::DialogAnswers echt; // the yes/no question goes to the real box
        echt.message = [this](const QString &tekst, const QString &) {
            m_meldingen << tekst;
        };
        Toolkit::setDialogAnswersForTests(echt);
        const auto herstel = qScopeGuard([this] { zetNaden(); });

        open(2);
        kind<QCheckBox>(QStringLiteral("chkGeluid"))->setChecked(false);
        QTest::mouseClick(this->knop(QStringLiteral("cmdStarten")), Qt::LeftButton);
        for (int vraag = 1; vraag < 10; ++vraag) {
            tijdOm();
            QTest::mouseClick(this->knop(QStringLiteral("cmdVolgende")), Qt::LeftButton);
        }

        bool nogOpNaEscape = false, nogOpNaSluiten = false, beantwoord = false;
        QString titel;
        // Runs inside the box's own event loop, once it is up.
        std::function<void()> antwoord = [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) {
                QMetaObject::invokeMethod(this, antwoord, Qt::QueuedConnection);
                return;
            }
            titel = box->windowTitle();
            QTest::keyClick(box, Qt::Key_Escape);
            nogOpNaEscape = box->isVisible();
            box->windowHandle()->close(); // as the window manager's close button does
            nogOpNaSluiten = box->isVisible();
            for (QAbstractButton *b : box->buttons()) {
                if (b->text() == knop) {
                    QTest::mouseClick(b, Qt::LeftButton);
                    beantwoord = true;
                }
            }
            if (box->isVisible()) // never leave the test hanging in the box
                box->done(0);
        };
        QMetaObject::invokeMethod(this, antwoord, Qt::QueuedConnection);
        tijdOm(); // the tenth question ends the series

        QCOMPARE(titel, QStringLiteral("EINDE !"));
        QVERIFY(nogOpNaEscape);
        QVERIFY(nogOpNaSluiten);
        QVERIFY(beantwoord);
        if (knop == QLatin1String("Ja")) {
            QVERIFY(m_scherm);
            QVERIFY(this->knop(QStringLiteral("cmdStarten"))->isVisible());
            QCOMPARE(label(QStringLiteral("lblMaxScore"))->text(), QStringLiteral("0"));
            QCOMPARE(m_verlaten, 0);
        } else {
            TestSupport::settle();
            QVERIFY(!m_scherm);
            QCOMPARE(m_verlaten, 1);
        }
    }

    void resultaten_data()
    {
        QTest::addColumn<bool>("aan");
        QTest::addColumn<int>("oefening");
        QTest::addColumn<QString>("manier"); // how the child answers; "tijd-om" for none
        QTest::addColumn<bool>("goed"); // the right answer or a wrong one

        QTest::addRow("1_muis_goed") << true << 1 << "muis" << true;
        QTest::addRow("1_toetsen_fout") << true << 1 << "toetsen" << false;
        QTest::addRow("1_aanraken_fout") << true << 1 << "aanraken" << false;
        QTest::addRow("1_schakelaar") << true << 1 << "schakelaar" << false;
        QTest::addRow("1_tijd_om") << true << 1 << "tijd-om" << false;
        QTest::addRow("2_muis_fout") << true << 2 << "muis" << false;
        QTest::addRow("2_toetsen_goed") << true << 2 << "toetsen" << true;
        QTest::addRow("2_aanraken_goed") << true << 2 << "aanraken" << true;
        QTest::addRow("uit") << false << 1 << "muis" << true;
    }

    // Each question answered is kept for the teacher, with what was asked and chosen and how;
    // switched off, nothing is written anywhere.
    void resultaten()
    {
        QFETCH(bool, aan);
        QFETCH(int, oefening);
        QFETCH(QString, manier);
        QFETCH(bool, goed);

        const QString map = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                            + QStringLiteral("/tumbelo");
        QDir(map).removeRecursively();
        Algemeen::SpelerNaam = QStringLiteral(" Noor ");
        Resultaten::zetAan(aan);
        if (manier == QLatin1String("schakelaar"))
            Algemeen::Schakelspel.schakelaar = Instellingen::Schakelaar::Twee;
        const auto terug = qScopeGuard([] { Algemeen::Schakelspel = {}; });

        open(oefening);
        // The keys go to the window in front, as the window manager makes it.
        m_scherm->activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), m_scherm->windowHandle());
        QTest::mouseClick(knop(QStringLiteral("cmdStarten")), Qt::LeftButton);
        const int juist = TestSupport::rightAnswer(m_scherm);
        int keuze = goed ? juist : fout();
        auto *een = qobject_cast<frmTumbelo1 *>(m_scherm.data());
        const QString gevraagd = een ? label(QStringLiteral("lblOplossing"))->text()
                                     : label(QStringLiteral("lblAntwoord"))->text();
        if (manier == QLatin1String("muis")) {
            klikAntwoord(keuze, 0);
        } else if (manier == QLatin1String("toetsen")) {
            TestSupport::pressKey(Qt::Key(Qt::Key_1 + keuze));
        } else if (manier == QLatin1String("aanraken")) {
            QWidget *doel = m_scherm->imgAntwoord[size_t(keuze)];
            const QPoint punt = doel->mapTo(m_scherm.data(), doel->rect().center());
            QTest::touchEvent(m_scherm->windowHandle(), m_aanraakscherm).press(0, punt);
            QTest::touchEvent(m_scherm->windowHandle(), m_aanraakscherm).release(0, punt);
        } else if (manier == QLatin1String("schakelaar")) {
            // One switch lights the first answer, the other chooses it.
            TestSupport::pressKey(Qt::Key_Space, Qt::NoModifier, 1000, false, {}, 200);
            TestSupport::pressKey(Qt::Key_Return, Qt::NoModifier, 1000, false, {}, 200);
            keuze = 0;
        } else {
            tijdOm();
            keuze = -1;
        }
        QVERIFY(m_scherm->imgControle->isVisible());
        const QString gekozen = keuze < 0        ? QString()
                                : een            ? een->lblAntwoord[size_t(keuze)]->text()
                                : keuze == juist ? gevraagd
                                                 : QStringLiteral("p%1").arg(keuze);
        m_scherm->Unload();
        Resultaten::wacht();

        const QList<QVariantMap> rijen = bewaardeRijen(map);
        if (!aan) {
            QVERIFY(!QFileInfo::exists(map));
            QVERIFY(QDir(m_gegevens.path()).isEmpty());
            return;
        }
        QCOMPARE(rijen.size(), 1);
        const QVariantMap &rij = rijen.front();
        QCOMPARE(rij[u"naam"_qs].toString(), QStringLiteral(" Noor "));
        QCOMPARE(rij[u"sleutel"_qs].toString(), QStringLiteral("noor"));
        QCOMPARE(rij[u"oefening"_qs].toInt(), oefening);
        QCOMPARE(rij[u"nummer"_qs].toInt(), 1);
        QCOMPARE(rij[u"gevraagd"_qs].toString(), gevraagd);
        QCOMPARE(rij[u"gekozen"_qs].toString(), gekozen);
        QCOMPARE(rij[u"afloop"_qs].toString(),
                 keuze < 0 ? QStringLiteral("tijd-om")
                           : (keuze == juist ? QStringLiteral("goed") : QStringLiteral("fout")));
        QCOMPARE(rij[u"manier"_qs].toString(), keuze < 0 ? QStringLiteral("muis") : manier);
        // The pictures a thumbnail is drawn from: the fruit asked, and the picture chosen.
        // (The question set shows picture p<k> where the right answer is answer k.)
        QCOMPARE(QFileInfo(rij[u"plaatje_gevraagd"_qs].toString()).fileName(),
                 QStringLiteral("p%1.png").arg(juist));
        QCOMPARE(QFileInfo(rij[u"plaatje_gekozen"_qs].toString()).fileName(),
                 een || keuze < 0 ? QString() : QStringLiteral("p%1.png").arg(keuze));
        QCOMPARE(QFileInfo(rij[u"vragenmap"_qs].toString()).canonicalFilePath(),
                 QFileInfo(m_map->pad(QString())).canonicalFilePath());
    }
};

QTEST_MAIN(TestOefenschermen)
#include "tst_oefenschermen.moc"
