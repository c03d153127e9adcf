// Touch play on the real screens: each finger goes down, slides and lifts through the window on a
// touch screen, and Qt makes of it what it makes of a real one (mouse events for the first finger
// of a gesture, none for the others). Touch events carry the wall clock's time, which a test
// cannot move: two taps count as far apart when the double-click interval is set to nothing, and
// as a quick double tap when it is set long.
#include "Fixtures.h"
#include "support/Oefenmap.h"

#include "exercises/screens/SpeakerButton.h"
#include "exercises/screens/frmTumbelo1.h"
#include "exercises/screens/frmTumbelo2.h"
#include "furniture/SettingsPanel.h"
#include "furniture/ToolStrip.h"
#include "help/frmHelp.h"
#include "media/Geluid.h"
#include "media/Voorlezen.h"
#include "support/Play.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Timer.h"
#include "toolkit/core/Algemeen.h"
#include "toolkit/core/ForTests.h"
#include "toolkit/core/Random.h"
#include "toolkit/core/Twips.h"

#include <QCheckBox>
#include <QPointer>
#include <QPointingDevice>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QWindow>

#include <memory>
#include <optional>

using Algemeen::AntwoordToegelaten;
using Media::Voorlezen;
using Toolkit::Label;
using Toolkit::Picture;

namespace {

// One finger going down on, sliding to or lifting from a control. The control is named as the
// screen names it; "<" after the name is near its left end (on exercise 1's answer button, beside
// the name that lies on it), "hoek" the inner corner of exercise 2's first picture, where
// "Volgende" appears.
struct Stap
{
    enum Soort { Neer, Schuif, Op };
    Soort soort;
    int vinger;
    QString doel;
    bool tijdensGeluid = false; // made while the answer's sound plays
};

Stap neer(const char *doel, int vinger = 0)
{
    return {Stap::Neer, vinger, QLatin1String(doel)};
}
Stap schuif(const char *doel, int vinger = 0)
{
    return {Stap::Schuif, vinger, QLatin1String(doel)};
}
Stap op(const char *doel, int vinger = 0)
{
    return {Stap::Op, vinger, QLatin1String(doel)};
}
QList<Stap> tik(const char *doel)
{
    return {neer(doel), op(doel)};
}
Stap tijdensGeluid(Stap stap)
{
    stap.tijdensGeluid = true;
    return stap;
}

// What the screen is doing when a row's touches come.
enum class Stand {
    Rust, // before Starten
    Vraag, // a question up
    Beantwoord, // the right answer given, its feedback on view
    ZonderVoorlezen, // a question up, reading aloud switched off before
};

// What a row's touches lead to.
struct Verwacht
{
    enum Soort {
        Niets, // nothing a child could tell apart changed, nothing said
        Vraag, // a new question is up, none answered yet
        Antwoord, // answer `i` was given, and its feedback stays
        Gezegd, // the name of answer `i` (exercise 2: the name asked) was said, nothing answered
        Help, // the help window shows
    };
    Soort soort = Niets;
    int i = -1;
};

Verwacht niets()
{
    return {Verwacht::Niets};
}
Verwacht vraag()
{
    return {Verwacht::Vraag};
}
Verwacht antwoord(int i)
{
    return {Verwacht::Antwoord, i};
}
Verwacht gezegd(int i)
{
    return {Verwacht::Gezegd, i};
}
Verwacht help()
{
    return {Verwacht::Help};
}

} // namespace

Q_DECLARE_METATYPE(Stap)
Q_DECLARE_METATYPE(Stand)
Q_DECLARE_METATYPE(Verwacht)

class TestAanraken : public QObject
{
    Q_OBJECT

private:
    Fixtures::SpeechFolder m_folder;
    QPointingDevice *m_aanraakscherm = nullptr;
    std::unique_ptr<Oefenmap> m_map;
    QPointer<ExerciseScreen> m_scherm;
    std::optional<QTest::QTouchEventSequence> m_gebaar;
    QMap<int, QPoint> m_neer; // the fingers that are down, where they are
    QList<Stap> m_bijGeluid; // touches made while the answer's sound plays
    QStringList m_gehoord; // what was asked to be spoken
    int m_geluiden = 0;
    QStringList m_meldingen;
    int m_dubbelklikWas = 0;

    frmTumbelo1 *een() const { return qobject_cast<frmTumbelo1 *>(m_scherm.data()); }
    frmTumbelo2 *twee() const { return qobject_cast<frmTumbelo2 *>(m_scherm.data()); }
    template<class T>
    T *kind(const QString &naam) const
    {
        return TestSupport::control<T>(m_scherm, naam);
    }
    Label *label(const QString &naam) const { return kind<Label>(naam); }
    QPushButton *knop(const QString &naam) const { return kind<QPushButton>(naam); }

    ExerciseScreen *open(int oefening)
    {
        if (oefening == 1)
            m_scherm = new frmTumbelo1;
        else
            m_scherm = new frmTumbelo2;
        m_scherm->Show();
        // The test alone decides when a rest of the pointer is over.
        m_scherm->tmrWijzen->setInterval(24 * 3600 * 1000);
        m_gebaar.emplace(QTest::touchEvent(m_scherm->windowHandle(), m_aanraakscherm, false));
        return m_scherm;
    }

    // Taps are far apart (the double-click interval is nothing) or quick, within it.
    static void snel(bool ja)
    {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(ja ? 60 * 1000 : 0);
    }

    // Where a step's finger is, in the window.
    QPoint punt(const QString &doel) const
    {
        if (doel == QLatin1String("hoek")) {
            const QRect hoek = m_scherm->imgAntwoord[0]->geometry()
                               & knop(QStringLiteral("cmdVolgende"))->geometry();
            return m_scherm->area()->mapTo(m_scherm.data(), hoek.center());
        }
        if (doel.endsWith(QLatin1Char('<'))) {
            const QWidget *w = kind<QWidget>(doel.chopped(1));
            return w->mapTo(m_scherm.data(), QPoint(w->width() / 16, w->height() / 2));
        }
        const QWidget *w = kind<QWidget>(doel);
        return w->mapTo(m_scherm.data(), w->rect().center());
    }

    // One finger down, sliding or up; the others that are down stay where they are. `gebaar`
    // remembers where its fingers were.
    void raak(const Stap &stap, QTest::QTouchEventSequence &gebaar)
    {
        QWindow *venster = m_scherm->windowHandle();
        const QPoint p = punt(stap.doel);
        for (auto vinger = m_neer.cbegin(); vinger != m_neer.cend(); ++vinger) {
            if (vinger.key() != stap.vinger)
                gebaar.stationary(vinger.key());
        }
        switch (stap.soort) {
        case Stap::Neer:
            gebaar.press(stap.vinger, p, venster);
            m_neer[stap.vinger] = p;
            break;
        case Stap::Schuif:
            gebaar.move(stap.vinger, p, venster);
            m_neer[stap.vinger] = p;
            break;
        case Stap::Op:
            gebaar.release(stap.vinger, p, venster);
            m_neer.remove(stap.vinger);
            break;
        }
        gebaar.commit();
    }
    void raak(const Stap &stap) { raak(stap, *m_gebaar); }

    void tikOp(const char *doel)
    {
        for (const Stap &stap : tik(doel))
            raak(stap);
    }

    // What a child could tell apart on the screen, in one line.
    QString toestand() const
    {
        return QStringLiteral("gemaakt %1, score %2, geluiden %3, vrij %4, Starten %5, "
                              "Volgende %6, help %7, antwoord \"%8\"")
                .arg(label(QStringLiteral("lblMaxScore"))->text(),
                     label(QStringLiteral("lblScore"))->text())
                .arg(m_geluiden)
                .arg(AntwoordToegelaten)
                .arg(knop(QStringLiteral("cmdStarten"))->isVisible())
                .arg(knop(QStringLiteral("cmdVolgende"))->isVisible())
                .arg(frmHelp::openWindows().size())
                .arg(m_scherm->txtOplossing);
    }

    // The name speaker `i` says: exercise 1's answer i, exercise 2's name asked.
    QString naam(int i) const
    {
        return een() ? een()->lblAntwoord[i]->text() : twee()->lblAntwoord->text();
    }

    QString spreker(int i) const
    {
        return een() ? QStringLiteral("imgSpreek_%1").arg(i) : QStringLiteral("imgSpreek");
    }

    void zetKlaar(Stand stand)
    {
        switch (stand) {
        case Stand::Rust:
            return;
        case Stand::ZonderVoorlezen:
            // As a child switches it off: the settings panel, its box, "Sluiten".
            tikOp("imgInstellen");
            tikOp("chkVoorlezen<");
            tikOp("cmdInstellen");
            QVERIFY(!Voorlezen::instance().aan());
            tikOp("cmdStarten");
            return;
        case Stand::Vraag:
            tikOp("cmdStarten");
            return;
        case Stand::Beantwoord: {
            tikOp("cmdStarten");
            const int juist = TestSupport::rightAnswer(m_scherm);
            const QByteArray doel = "imgAntwoord_" + QByteArray::number(juist) + "<";
            tikOp(doel.constData());
            QVERIFY(!AntwoordToegelaten);
            return;
        }
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_folder.setUp());
        connect(&Voorlezen::instance(), &Voorlezen::gevraagd, this,
                [this](const QString &tekst) { m_gehoord << tekst; });
        m_aanraakscherm = QTest::createTouchDevice();
        m_dubbelklikWas = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    }

    // The test's touch screen, registered with Qt by QTest, is gone with the test.
    void cleanupTestCase() { delete m_aanraakscherm; }

    void init()
    {
        Toolkit::resetForTests();
        m_map = std::make_unique<Oefenmap>();
        m_map->schrijf(QStringLiteral("Data/Help.txt"), "Kies het juiste antwoord.\r\n");
        Toolkit::seedForTests(7);
        m_gehoord.clear();
        m_geluiden = 0;
        m_meldingen.clear();
        m_bijGeluid.clear();
        m_neer.clear();
        snel(false);
        Geluid::setPlayerForTests([this](const QByteArray &) {
            ++m_geluiden;
            // A gesture of its own: the one that answered is still being handled.
            auto tijdens = QTest::touchEvent(m_scherm->windowHandle(), m_aanraakscherm, false);
            for (const Stap &stap : std::exchange(m_bijGeluid, {}))
                raak(stap, tijdens);
        });
        Toolkit::setEndHandlerForTests([] { qFatal("the program ended"); });
        Toolkit::DialogAnswers antwoorden;
        antwoorden.yesNo = [](const QString &, const QString &) {
            return true;
        };
        antwoorden.message = [this](const QString &tekst, const QString &) {
            m_meldingen << tekst;
        };
        Toolkit::setDialogAnswersForTests(antwoorden);
        // A quick stand-in for the synthesiser: what is asked to be spoken is what counts here.
        QVERIFY(Fixtures::useProgram(m_folder.standIn("exec cat spraak.wav")));
    }

    void cleanup()
    {
        // No finger stays down for the next test.
        if (m_scherm) {
            for (const int vinger : m_neer.keys()) {
                m_gebaar->release(vinger, m_neer[vinger], m_scherm->windowHandle());
                m_gebaar->commit();
            }
        }
        m_gebaar.reset();
        frmHelp::closeAll();
        if (m_scherm)
            m_scherm->Unload();
        TestSupport::settle();
        QVERIFY(!m_scherm);
        Voorlezen::instance().zwijg();
        Media::AudioStream::shutdown();
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(m_dubbelklikWas);
        m_map.reset();
        QVERIFY(m_meldingen.isEmpty());
    }

    void tikken_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::addColumn<Stand>("stand"); // what came before the touches
        QTest::addColumn<bool>("snel"); // the touches follow each other within a double click
        QTest::addColumn<QList<Stap>>("stappen");
        QTest::addColumn<Verwacht>("verwacht");

        using L = QList<Stap>;
        for (int oefening : {1, 2}) {
            const auto rij = [oefening](const char *naam) -> QTestData & {
                return QTest::addRow("oefening_%d_%s", oefening, naam) << oefening;
            };
            const char *knop1 = oefening == 1 ? "imgAntwoord_1<" : "imgAntwoord_1";
            const char *knop2 = oefening == 1 ? "imgAntwoord_2<" : "imgAntwoord_2";
            const char *spreker = oefening == 1 ? "imgSpreek_3" : "imgSpreek";

            // A tap on each kind of control acts as a click does.
            rij("tik_op_starten") << Stand::Rust << false << tik("cmdStarten") << vraag();
            rij("tik_op_een_antwoord") << Stand::Vraag << false << tik(knop2) << antwoord(2);
            rij("tik_op_volgende") << Stand::Beantwoord << false << tik("cmdVolgende") << vraag();
            rij("tik_op_help") << Stand::Vraag << false << tik("imgHelp") << help();
            // A finger moves a little while it taps.
            rij("tik_die_wat_schuift")
                    << Stand::Vraag << false
                    << L {neer(knop2), schuif(knop2), schuif(knop2), op(knop2)} << antwoord(2);

            // Only where the finger lifts from the control it went down on.
            rij("weggeschoven") << Stand::Vraag << false
                                << L {neer(knop2), schuif("lblVraag1"), op("lblVraag1")} << niets();
            rij("naar_een_ander_antwoord_geschoven")
                    << Stand::Vraag << false << L {neer(knop1), schuif(knop2), op(knop2)}
                    << niets();
            rij("van_volgende_weggeschoven")
                    << Stand::Beantwoord << false
                    << L {neer("cmdVolgende"), schuif("lblVraag1"), op("lblVraag1")} << niets();

            // Only the first finger of a gesture counts.
            rij("tweede_vinger") << Stand::Vraag << false
                                 << L {neer(knop1), neer(knop2, 1), op(knop2, 1), op(knop1)}
                                 << antwoord(1);
            rij("hand_rust_op_het_scherm")
                    << Stand::Vraag << false
                    << L {neer("lblTijd3"), neer(knop2, 1), op(knop2, 1), op("lblTijd3")}
                    << niets();
            rij("tweede_vinger_op_volgende") << Stand::Beantwoord << false
                                             << L {neer("lblVraag1"), neer("cmdVolgende", 1),
                                                   op("cmdVolgende", 1), op("lblVraag1")}
                                             << niets();

            // The speaker says the name and never answers, before or after the answer.
            rij("tik_op_de_spreker")
                    << Stand::Vraag << false << tik(spreker) << gezegd(oefening == 1 ? 3 : 0);
            rij("tik_op_de_spreker_na_het_antwoord")
                    << Stand::Beantwoord << false << tik(spreker) << gezegd(oefening == 1 ? 3 : 0);
            // Switched off, it is not there: a tap goes to what lies under it.
            rij("spreker_zonder_voorlezen") << Stand::ZonderVoorlezen << false << tik(spreker)
                                            << (oefening == 1 ? antwoord(3) : niets());

            // Touches that belong to the answer do not bring the next question: a tap right after
            // it (one the window system held back while the sound played comes with the time it
            // was made, as this one), and a finger that came down while the sound played.
            rij("tik_vlak_na_het_antwoord")
                    << Stand::Vraag << true << (tik(knop1) + tik("cmdVolgende")) << antwoord(1);
            rij("tik_tijdens_het_geluid")
                    << Stand::Vraag << false
                    << L {neer(knop1), op(knop1), tijdensGeluid(neer("cmdVolgende", 1)),
                          op("cmdVolgende", 1)}
                    << antwoord(1);
        }
        // Exercise 2's "Volgende" appears under the finger that answers in a picture's corner.
        QTest::addRow("oefening_2_dubbeltik_in_de_hoek")
                << 2 << Stand::Vraag << true << (tik("hoek") + tik("hoek")) << antwoord(0);
        QTest::addRow("oefening_1_tik_op_de_naam")
                << 1 << Stand::Vraag << false << tik("lblAntwoord_2") << antwoord(2);
    }

    void tikken()
    {
        QFETCH(int, oefening);
        QFETCH(Stand, stand);
        QFETCH(bool, snel);
        QFETCH(QList<Stap>, stappen);
        QFETCH(Verwacht, verwacht);

        open(oefening);
        zetKlaar(stand);
        TestSupport::settle();
        TestAanraken::snel(snel);
        const QString voor = toestand();
        const int gemaakt = label(QStringLiteral("lblMaxScore"))->text().toInt();
        m_gehoord.clear();
        for (const Stap &stap : stappen) {
            if (stap.tijdensGeluid)
                m_bijGeluid << stap;
        }
        for (const Stap &stap : stappen) {
            if (!stap.tijdensGeluid)
                raak(stap);
        }
        QVERIFY(m_bijGeluid.isEmpty());
        QVERIFY(m_neer.isEmpty());

        switch (verwacht.soort) {
        case Verwacht::Niets:
            QCOMPARE(toestand(), voor);
            QCOMPARE(m_gehoord, QStringList());
            break;
        case Verwacht::Gezegd:
            QCOMPARE(toestand(), voor);
            QCOMPARE(m_gehoord, QStringList {naam(verwacht.i)});
            break;
        case Verwacht::Vraag:
            QCOMPARE(label(QStringLiteral("lblMaxScore"))->text(), QString::number(gemaakt));
            QVERIFY(AntwoordToegelaten);
            QVERIFY(!knop(QStringLiteral("cmdStarten"))->isVisible());
            QVERIFY(!knop(QStringLiteral("cmdVolgende"))->isVisible());
            break;
        case Verwacht::Antwoord: {
            const int i = verwacht.i;
            QCOMPARE(label(QStringLiteral("lblMaxScore"))->text(), QString::number(gemaakt + 1));
            QCOMPARE(m_scherm->txtOplossing,
                     een() ? een()->lblAntwoord[i]->text() : QString::number(i + 1));
            QVERIFY(!AntwoordToegelaten);
            QVERIFY(knop(QStringLiteral("cmdVolgende"))->isVisible());
            QVERIFY(kind<Picture>(QStringLiteral("imgControle"))->isVisible());
            break;
        }
        case Verwacht::Help:
            QCOMPARE(frmHelp::openWindows().size(), 1);
            QVERIFY(frmHelp::openWindows().first()->isVisible());
            QVERIFY(AntwoordToegelaten);
            break;
        }

        // No touch set off the pointer's rest: when it would be over, nothing more is said.
        QVERIFY(!m_scherm->tmrWijzen->isEnabled());
        const QStringList gehoord = m_gehoord;
        m_scherm->tmrWijzen->fire();
        QCOMPARE(m_gehoord, gehoord);
    }

    // After the finger the mouse points as before: its rest on a name says that name.
    void muisNaDeVinger()
    {
        frmTumbelo1 *s = qobject_cast<frmTumbelo1 *>(open(1));
        tikOp("cmdStarten");
        for (const Stap &stap :
             {neer("lblAntwoord_0"), schuif("lblAntwoord_1"), op("lblAntwoord_1")})
            raak(stap);
        QVERIFY(!s->tmrWijzen->isEnabled());
        QVERIFY(AntwoordToegelaten);

        QTest::mouseMove(s->windowHandle(), punt(QStringLiteral("lblAntwoord_3")));
        QCoreApplication::processEvents();
        QVERIFY(s->tmrWijzen->isEnabled());
        s->tmrWijzen->fire();
        QCOMPARE(m_gehoord, QStringList {naam(3)});
    }

    void spreker_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::addRow("oefening_1") << 1;
        QTest::addRow("oefening_2") << 2;
    }

    // The speakers show while the names do and reading aloud is on; a click says the name too.
    void spreker()
    {
        QFETCH(int, oefening);
        ExerciseScreen *s = open(oefening);
        const int aantal = oefening == 1 ? 4 : 1;
        const auto zichtbaar = [&] {
            int n = 0;
            for (int i = 0; i < aantal; ++i)
                n += kind<SpeakerButton>(spreker(i))->isVisible();
            return n;
        };
        QCOMPARE(zichtbaar(), 0); // no names before Starten
        tikOp("cmdStarten");
        QCOMPARE(zichtbaar(), aantal);
        m_gehoord.clear();
        for (int i = 0; i < aantal; ++i) {
            QTest::mouseClick(kind<SpeakerButton>(spreker(i)), Qt::LeftButton);
            QCOMPARE(m_gehoord.takeFirst(), naam(i));
        }
        QVERIFY(AntwoordToegelaten);
        QCOMPARE(label(QStringLiteral("lblMaxScore"))->text(), QStringLiteral("0"));

        // Switched off and on elsewhere, they follow at once.
        Voorlezen::instance().zetAan(false);
        QCOMPARE(zichtbaar(), 0);
        Voorlezen::instance().zetAan(true);
        QCOMPARE(zichtbaar(), aantal);

        // The names go with a new series and come back with its first question.
        tikOp("imgInstellen");
        tikOp("cmdInstellen");
        QCOMPARE(zichtbaar(), 0);
        tikOp("cmdStarten");
        QCOMPARE(zichtbaar(), aantal);

        // Without a synthesiser there is nothing to hear.
        QVERIFY(Fixtures::useProgram(m_folder.path(QStringLiteral("nergens/espeak-ng"))));
        QCOMPARE(zichtbaar(), 0);
        QVERIFY(s->isVisible());
    }

    void sprekerPlaats_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::addRow("oefening_1") << 1;
        QTest::addRow("oefening_2") << 2;
    }

    // Each speaker covers no name, no fruit and no other text; on a 1920 x 1080 whiteboard it is
    // at least 26 pixels across, what a child's fingertip needs there.
    void sprekerPlaats()
    {
        QFETCH(int, oefening);
        ExerciseScreen *s = open(oefening);
        tikOp("cmdStarten");
        const int aantal = oefening == 1 ? 4 : 1;
        const double whiteboard = Toolkit::Twips::fitScale(QSize(1920, 1080));
        const QStringList vrij = {QStringLiteral("lblVraag1"),   QStringLiteral("lblVraag2"),
                                  QStringLiteral("imgControle"), QStringLiteral("fraOgen"),
                                  QStringLiteral("lblTijd3"),    QStringLiteral("lblTijd")};
        for (int i = 0; i < aantal; ++i) {
            auto *knop = kind<SpeakerButton>(spreker(i));
            const QRect plek = s->twipsOf(knop);
            const QRect groot = Toolkit::Twips::toPixels(plek, whiteboard);
            QVERIFY2(groot.width() >= 26 && groot.height() >= 26,
                     qPrintable(QStringLiteral("%1 x %2").arg(groot.width()).arg(groot.height())));
            QVERIFY(knop->isVisible());
            QList<QWidget *> andere;
            for (const QString &naam : vrij)
                andere << kind<QWidget>(naam);
            if (een()) {
                andere << een()->imgAfbeelding;
                for (int k = 0; k < 4; ++k) {
                    andere << een()->lblAntwoord[k];
                    if (k != i)
                        andere << een()->imgAntwoord[k];
                }
                // On its own answer's button, wholly.
                QVERIFY(s->twipsOf(een()->imgAntwoord[i]).contains(plek));
            } else {
                andere << twee()->lblAntwoord;
                for (Picture *antwoord : s->imgAntwoord)
                    andere << antwoord;
            }
            for (const QWidget *w : andere) {
                QVERIFY2(!knop->geometry().intersects(w->geometry()),
                         qPrintable(spreker(i) + QStringLiteral(" covers ") + w->objectName()));
            }
            // In front of what it lies on.
            QCOMPARE(s->area()->childAt(knop->geometry().center()), knop);
        }
    }
};

QTEST_MAIN(TestAanraken)
#include "tst_aanraken.moc"
