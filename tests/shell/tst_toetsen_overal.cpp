// The whole program by keys alone, from the name prompt to the goodbye: each row plays a route of
// real keys through the window that has them, modal boxes included, and checks where the ring
// stands, what was said for a child who cannot read, and what the child then sees.
#include "Fixtures.h"
#include "support/Oefenmap.h"

#include "exercises/screens/ExerciseScreen.h"
#include "furniture/SettingsPanel.h"
#include "furniture/ToolStrip.h"
#include "help/frmHelp.h"
#include "media/Geluid.h"
#include "media/MediaPlayer.h"
#include "media/Muziek.h"
#include "media/Voorlezen.h"
#include "shell/frmEinde.h"
#include "shell/frmIntro.h"
#include "shell/frmMenu.h"
#include "support/Play.h"
#include "toolkit/Application.h"
#include "toolkit/Chooser.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialogs.h"
#include "toolkit/FocusRing.h"
#include "toolkit/Timer.h"
#include "toolkit/core/Algemeen.h"
#include "toolkit/core/ForTests.h"
#include "toolkit/core/Random.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

namespace {

// One key of a route; a letter types its text. Key 0 is a tick of the switch's scan timer.
struct Stap
{
    Qt::Key key;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    QString tekst = {};
    int vast = 0; // how long the key is held down, in ms: a switch's press
};
using Route = QList<Stap>;

Route herhaal(int keer, const Route &route)
{
    Route alles;
    for (int i = 0; i < keer; ++i)
        alles += route;
    return alles;
}

Route typ(const QString &tekst)
{
    Route route;
    for (const QChar c : tekst)
        route << Stap {Qt::Key(c.toUpper().unicode()), Qt::NoModifier, QString(c)};
    return route;
}

const Stap tab {Qt::Key_Tab};
const Stap terug {Qt::Key_Backtab, Qt::ShiftModifier};
const Stap enter {Qt::Key_Return};
const Stap spatie {Qt::Key_Space};
const Stap escape {Qt::Key_Escape};
const Stap f1 {Qt::Key_F1};
const Stap rechts {Qt::Key_Right};
const Stap omlaag {Qt::Key_Down};
Stap cijfer(int n)
{
    return {Qt::Key(Qt::Key_0 + n)};
}
// Switch play: the ring steps on by the timer, or a switch is pressed and let go.
const Stap tik {Qt::Key(0)};
// The step timer of the screen behind the box in front, which keeps running meanwhile.
const Stap tikAchter {Qt::Key(1)};
const Stap schakel {Qt::Key_Space, Qt::NoModifier, QString(), 100};
const Stap kies {Qt::Key_Return, Qt::NoModifier, QString(), 100};
const Stap stuiter {Qt::Key_Space, Qt::NoModifier, QString(), 20};

// A whole series of ten in an exercise opened from the menu: Starten, then each question
// answered with 1 and Volgende, until "EINDE !" asks.
const Route reeks = Route {enter} + herhaal(9, {cijfer(1), enter}) + Route {cijfer(1)};

// The music stands still, so the music switch says it would start it.
class StilleSpeler : public Media::MediaPlayer
{
public:
    void setFileName(const QString &) override { }
    void setPlayCount(int) override { }
    int playState() const override { return Stopped; }
    void play() override { }
    void stop() override { }
};

} // namespace

Q_DECLARE_METATYPE(Route)

class TstToetsenOveral : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void namenWordenVoorgelezen();
    void routes_data();
    void routes();
    void schakelaar_data();
    void schakelaar();
    void icoonZegtZijnNaam_data();
    void icoonZegtZijnNaam();

private:
    // Plays `route` from the name prompt or the menu; the end is in m_ring, m_zicht, m_gezegd.
    void speel(bool naamVraag, const Route &route);
    // Plays the rest of the route from a queued call, so that keys go on inside the modal boxes
    // they open; at the end notes what the child sees, and closes a box still up.
    void speelVerder();
    // The control the ring stands around in the window with the keys, by name or caption.
    static QString ring();
    // What a child sees: the window in front, what is open over it, and the count of questions.
    static QString zicht();

    Fixtures::SpeechFolder m_spraak;
    StilleSpeler m_speler;
    std::unique_ptr<Oefenmap> m_map;
    Route m_route;
    int m_stap = 0;
    int m_wachten = 0;
    bool m_klaar = false;
    QString m_ring;
    QString m_zicht;
    QStringList m_gezegd;
};

void TstToetsenOveral::initTestCase()
{
    QVERIFY(m_spraak.setUp());
}

// The names reach the reader itself, as every other text does.
void TstToetsenOveral::namenWordenVoorgelezen()
{
    QVERIFY(Fixtures::useProgram(m_spraak.standIn("exec cat spraak.wav")));
    QSignalSpy gevraagd(&Media::Voorlezen::instance(), &Media::Voorlezen::gevraagd);
    Toolkit::speakName(QStringLiteral("informatie"));
    QCOMPARE(gevraagd.size(), 1);
    QCOMPARE(gevraagd.first().first().toString(), QStringLiteral("informatie"));
}

void TstToetsenOveral::init()
{
    Toolkit::resetForTests();
    m_map = std::make_unique<Oefenmap>();
    for (const char *beeld : {"Beeld/fruit2.gif", "Beeld/fruit3.gif"})
        QFile::copy(m_map->pad(QStringLiteral("Beeld/fruit.gif")),
                    m_map->pad(QLatin1String(beeld)));
    m_map->schrijf(QStringLiteral("Data/Help.txt"), "Kies het juiste antwoord.\r\n");
    Toolkit::seedForTests(7);
    Geluid::setPlayerForTests([](const QByteArray &) {});
    Muziek::setPlayerForTests(&m_speler);
    Toolkit::setEndHandlerForTests([] {});
    // Every box is the real one; only a fault's message would come here.
    Toolkit::DialogAnswers antwoorden;
    antwoorden.message = [](const QString &tekst, const QString &) {
        QFAIL(qPrintable(tekst));
    };
    Toolkit::setDialogAnswersForTests(antwoorden);
    // A quick stand-in for espeak-ng: what is asked to be said is what counts here.
    QVERIFY(Fixtures::useProgram(m_spraak.standIn("exec cat spraak.wav")));
    // What the keys ask to be said, apart from what the exercises say themselves (the question,
    // the solution): on to the reader as ever.
    Toolkit::setNameSpeaker([this](const QString &naam) {
        m_gezegd << naam;
        Media::Voorlezen::instance().zeg(naam);
    });
    // Switch play would wait for each name to be heard: here nobody plays the stream.
    Toolkit::setSpeechBusy({});
    m_stap = 0;
    m_wachten = 0;
    m_klaar = false;
    m_gezegd.clear();
}

void TstToetsenOveral::cleanup()
{
    Toolkit::setNameSpeaker([](const QString &naam) { Media::Voorlezen::instance().zeg(naam); });
    frmHelp::closeAll();
    for (Toolkit::Screen *s : Toolkit::Screen::loadedScreens())
        s->Unload();
    TestSupport::settle();
    Media::Voorlezen::instance().zwijg();
    Muziek::setPlayerForTests(nullptr);
    m_map.reset();
}

QString TstToetsenOveral::ring()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("-");
    const auto *ring
            = focus->window()->findChild<Toolkit::FocusRing *>(QStringLiteral("focusRing"));
    if (!ring || !ring->isVisible())
        return QStringLiteral("-");
    // The control the ring stands around, centred on it: the focus, or what stands for it (an
    // answer's button for the name on it).
    QList<QWidget *> kandidaten {focus};
    kandidaten += focus->window()->findChildren<QWidget *>();
    for (const QWidget *w : std::as_const(kandidaten)) {
        if (w == ring || !w->isVisible())
            continue;
        const QRect box(w->mapTo(ring->parentWidget(), QPoint(0, 0)), w->size());
        const int rand = ring->geometry().width() - box.width();
        if (!ring->geometry().contains(box) || ring->geometry().center() != box.center()
            || rand > 2 * Toolkit::FocusRing::Outside)
            continue;
        if (const auto *knop = qobject_cast<const QAbstractButton *>(w);
            knop && knop->objectName().isEmpty())
            return knop->text();
        return w->objectName();
    }
    return QStringLiteral("elders");
}

QString TstToetsenOveral::zicht()
{
    if (QWidget *box = QApplication::activeModalWidget())
        return box->windowTitle();
    QStringList wat;
    for (Toolkit::Screen *s : Toolkit::Screen::loadedScreens()) {
        if (!s->isVisible() || qobject_cast<frmHelp *>(s))
            continue;
        wat << s->objectName();
        if (auto *oefening = qobject_cast<ExerciseScreen *>(s)) {
            wat << QStringLiteral("gemaakt ") + oefening->lblMaxScore->text();
            if (oefening->instellingen->cmdInstellen->isVisible())
                wat << QStringLiteral("instellingen");
        }
        if (auto *strip = s->findChild<ToolStrip *>(); strip && strip->fraMuziek->isVisible())
            wat << QStringLiteral("muziekkeuze");
    }
    if (const qsizetype help = frmHelp::openWindows().size())
        wat << QStringLiteral("help %1").arg(help);
    return wat.join(QStringLiteral(", "));
}

void TstToetsenOveral::speelVerder()
{
    // Keys go where the X server sends them: to the window that has the focus, the box in front
    // once one is up. Until it has it, the keys wait.
    QWidget *box = QApplication::activeModalWidget();
    QWindow *venster = QGuiApplication::focusWindow();
    // After the last key a screen without controls (the goodbye) may have no focus at all.
    const bool zonderFocus = !venster || !QApplication::focusWidget();
    const bool wacht = zonderFocus && (m_stap < m_route.size() || ++m_wachten < 20);
    if (wacht || (box && venster != box->windowHandle())) {
        // As the window manager does, the window in front gets the keys once it shows.
        QWidget *voor = box;
        for (Toolkit::Screen *s : Toolkit::Screen::loadedScreens()) {
            if (!voor && s->isVisible() && !qobject_cast<frmHelp *>(s))
                voor = s;
        }
        if (voor && !voor->isActiveWindow())
            voor->activateWindow();
        QMetaObject::invokeMethod(this, &TstToetsenOveral::speelVerder, Qt::QueuedConnection);
        return;
    }
    if (m_stap == m_route.size()) {
        m_ring = ring();
        m_zicht = zicht();
        m_klaar = true;
        if (auto *dialoog = qobject_cast<QDialog *>(box))
            dialoog->done(0); // never leave the test hanging in a box
        return;
    }
    // The next key comes once this one, and whatever box it opens, has been dealt with.
    QMetaObject::invokeMethod(this, &TstToetsenOveral::speelVerder, Qt::QueuedConnection);
    const Stap stap = m_route[m_stap++];
    if (stap.key == Qt::Key(0)) {
        // The scan timer of the box in front, or of the screen with the keys.
        QObject *waar = box ? static_cast<QObject *>(box) : QApplication::activeWindow();
        TestSupport::fire(waar, QStringLiteral("tmrScan"));
        return;
    }
    if (stap.key == Qt::Key(1)) {
        TestSupport::fire(box ? box->parentWidget()->window() : nullptr, QStringLiteral("tmrScan"));
        return;
    }
    TestSupport::pressKey(stap.key, stap.mods, 1000, false, stap.tekst, stap.vast);
}

void TstToetsenOveral::routes_data()
{
    QTest::addColumn<bool>("naamVraag"); // from the name prompt, or from the menu
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("ring");
    QTest::addColumn<QStringList>("gezegd"); // what the keys had said, in order
    QTest::addColumn<QString>("zicht");

    const QString een = QStringLiteral("oefening een: welk fruit is dit");
    const QString twee = QStringLiteral("oefening twee: welke afbeelding hoort bij");
    using S = QStringList;

    // The name prompt: OK and Annuleren marked and said; Enter takes the name.
    QTest::addRow("naam_tab_naar_ok")
            << true << typ(QStringLiteral("An")) + Route {tab} << QStringLiteral("OK")
            << S {QStringLiteral("oké")} << QStringLiteral("JE NAAM IS ...");
    QTest::addRow("naam_en_enter")
            << true << typ(QStringLiteral("Anna")) + Route {enter} << QStringLiteral("cmdOefening1")
            << S {} << QStringLiteral("frmMenu");

    // The menu: the exercises by arrows, the tool strip by Tab; each said.
    QTest::addRow("menu_pijl_naar_oefening_2")
            << false << Route {rechts} << QStringLiteral("cmdOefening2") << S {twee}
            << QStringLiteral("frmMenu");
    QTest::addRow("menu_deur_met_shift_tab")
            << false << Route {terug} << QStringLiteral("imgSluiten")
            << S {QStringLiteral("stoppen")} << QStringLiteral("frmMenu");
    QTest::addRow("menu_tab_rond") << false << herhaal(6, {tab}) << QStringLiteral("cmdOefening1")
                                   << S {twee,
                                         QStringLiteral("informatie"),
                                         QStringLiteral("muziek aan"),
                                         QStringLiteral("muziek kiezen"),
                                         QStringLiteral("stoppen"),
                                         een}
                                   << QStringLiteral("frmMenu");
    QTest::addRow("menu_info_en_escape")
            << false << Route {tab, tab, enter, tab, escape} << QStringLiteral("imgInfo")
            << S {twee, QStringLiteral("informatie"), QStringLiteral("website")}
            << QStringLiteral("frmMenu");
    QTest::addRow("menu_muziekkeuze_open")
            << false << Route {terug, terug, enter, omlaag} << QStringLiteral("optMuziek_1")
            << S {QStringLiteral("stoppen"), QStringLiteral("muziek kiezen"),
                  QStringLiteral("even dansen ?"), QStringLiteral("Iers deuntje 1")}
            << QStringLiteral("frmMenu, muziekkeuze");
    QTest::addRow("menu_muziekkeuze_escape")
            << false << Route {terug, terug, enter, escape} << QStringLiteral("imgMuziek2")
            << S {QStringLiteral("stoppen"), QStringLiteral("muziek kiezen"),
                  QStringLiteral("even dansen ?"), QStringLiteral("muziek kiezen")}
            << QStringLiteral("frmMenu");

    // An exercise: Starten, the answers, help beside it, the panel over it, the door.
    QTest::addRow("oefening_starten_en_antwoord")
            << false << Route {cijfer(1), enter, cijfer(2)} << QStringLiteral("-") << S {}
            << QStringLiteral("frmTumbelo1, gemaakt 1");
    QTest::addRow("oefening_f1_dan_cijfer")
            << false << Route {cijfer(1), enter, f1, cijfer(3)} << QStringLiteral("-") << S {}
            << QStringLiteral("frmTumbelo1, gemaakt 1, help 1");
    QTest::addRow("oefening_f1_dan_pijlen")
            << false << Route {cijfer(2), enter, f1, omlaag} << QStringLiteral("imgAntwoord_2")
            << S {} << QStringLiteral("frmTumbelo2, gemaakt 0, help 1");
    QTest::addRow("oefening_f1_tweemaal")
            << false << Route {cijfer(1), enter, f1, f1} << QStringLiteral("imgAntwoord_0") << S {}
            << QStringLiteral("frmTumbelo1, gemaakt 0");
    QTest::addRow("oefening_instellingen_open")
            << false << Route {cijfer(1), enter, terug, terug, enter}
            << QStringLiteral("chkVoorlezen")
            << S {QStringLiteral("stoppen"), QStringLiteral("instellingen"),
                  QStringLiteral("voorlezen")}
            << QStringLiteral("frmTumbelo1, gemaakt 0, instellingen");
    QTest::addRow("oefening_instellingen_escape")
            << false << Route {cijfer(1), enter, terug, terug, enter, escape}
            << QStringLiteral("imgInstellen")
            << S {QStringLiteral("stoppen"), QStringLiteral("instellingen"),
                  QStringLiteral("voorlezen"), QStringLiteral("instellingen")}
            << QStringLiteral("frmTumbelo1, gemaakt 0");
    QTest::addRow("oefening_na_de_instellingen_verder")
            << false << Route {cijfer(1), enter, terug, terug, enter, escape, tab, tab, enter}
            << QStringLiteral("imgAntwoord_0")
            << S {QStringLiteral("stoppen"),   QStringLiteral("instellingen"),
                  QStringLiteral("voorlezen"), QStringLiteral("instellingen"),
                  QStringLiteral("stoppen"),   QStringLiteral("starten")}
            << QStringLiteral("frmTumbelo1, gemaakt 0");
    QTest::addRow("oefening_deur_met_shift_tab")
            << false << Route {cijfer(2), terug, enter} << QStringLiteral("cmdOefening1")
            << S {QStringLiteral("stoppen")} << QStringLiteral("frmMenu");
    QTest::addRow("oefening_escape_blijft")
            << false << Route {cijfer(1), escape, escape} << QStringLiteral("cmdStarten") << S {}
            << QStringLiteral("frmTumbelo1, gemaakt 0");

    // "EINDE !": Ja and Nee by keys, and Escape does nothing there.
    QTest::addRow("einde_tab_naar_nee")
            << false << Route {cijfer(1)} + reeks + Route {tab} << QStringLiteral("Nee")
            << S {QStringLiteral("nee")} << QStringLiteral("EINDE !");
    QTest::addRow("einde_escape_blijft")
            << false << Route {cijfer(1)} + reeks + Route {escape} << QStringLiteral("Ja") << S {}
            << QStringLiteral("EINDE !");
    QTest::addRow("einde_ja") << false << Route {cijfer(1)} + reeks + Route {spatie}
                              << QStringLiteral("cmdStarten") << S {}
                              << QStringLiteral("frmTumbelo1, gemaakt 0");

    // From the name to the goodbye without the mouse.
    QTest::addRow("naam_tot_afscheid")
            << true
            << typ(QStringLiteral("Anna")) + Route {enter, cijfer(1)} + reeks
                       + Route {tab, enter, terug, enter}
            << QStringLiteral("-") << S {QStringLiteral("nee"), QStringLiteral("stoppen")}
            << QStringLiteral("frmEinde");
}

void TstToetsenOveral::speel(bool naamVraag, const Route &route)
{
    m_route = route;
    QMetaObject::invokeMethod(this, &TstToetsenOveral::speelVerder, Qt::QueuedConnection);
    if (naamVraag) {
        auto *intro = new frmIntro;
        intro->Show();
        intro->Timer1->fire(); // the menu, then the name prompt, where the keys begin
    } else {
        Toolkit::shared<frmMenu>().Show();
    }
    QTRY_VERIFY(m_klaar);
}

void TstToetsenOveral::routes()
{
    QFETCH(bool, naamVraag);
    QFETCH(Route, route);
    QFETCH(QString, ring);
    QFETCH(QStringList, gezegd);
    QFETCH(QString, zicht);

    speel(naamVraag, route);
    QCOMPARE(m_ring, ring);
    QCOMPARE(m_gezegd, gezegd);
    QCOMPARE(m_zicht, zicht);
    if (route.size() > 10 && naamVraag)
        QCOMPARE(Algemeen::SpelerNaam, QStringLiteral("Anna"));
}

// Switch play: with one switch the ring steps by itself and a press chooses what is lit, each
// step said; with two, Space steps and Enter chooses. From the name prompt to the goodbye.
void TstToetsenOveral::schakelaar_data()
{
    QTest::addColumn<int>("schakelaars");
    QTest::addColumn<bool>("naamVraag");
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("ring");
    QTest::addColumn<QStringList>("gezegd");
    QTest::addColumn<QString>("zicht");

    const QString een = QStringLiteral("oefening een: welk fruit is dit");
    const QString twee = QStringLiteral("oefening twee: welke afbeelding hoort bij");
    const QString stoppen = QStringLiteral("stoppen");
    using S = QStringList;

    QTest::addRow("menu_rond") << 1 << false << Route {tik, tik, tik, tik}
                               << QStringLiteral("cmdOefening1") << S {een, twee, stoppen, een}
                               << QStringLiteral("frmMenu");
    QTest::addRow("menu_oefening_2")
            << 1 << false << Route {tik, tik, schakel} << QStringLiteral("cmdStarten")
            << S {een, twee} << QStringLiteral("frmTumbelo2, gemaakt 0");
    // The first press after the ring came to rest wakes it, and chooses nothing.
    QTest::addRow("menu_rust_na_twee_rondes")
            << 1 << false << herhaal(7, {tik}) + Route {schakel} << QStringLiteral("cmdOefening1")
            << S {een, twee, stoppen, een, twee, stoppen, een} << QStringLiteral("frmMenu");
    QTest::addRow("stuiter_telt_niet")
            << 1 << false << Route {tik, stuiter} << QStringLiteral("cmdOefening1") << S {een}
            << QStringLiteral("frmMenu");
    QTest::addRow("starten_en_antwoord")
            << 1 << false << Route {tik, schakel, tik, schakel, tik, tik, schakel}
            << QStringLiteral("-") << S {een, QStringLiteral("starten")}
            << QStringLiteral("frmTumbelo1, gemaakt 1");
    // A series: each question's second answer, then Volgende; at the end Nee.
    QTest::addRow("einde_nee_met_een_schakelaar")
            << 1 << false
            << Route {tik, schakel, tik, schakel} + herhaal(9, {tik, tik, schakel, tik, schakel})
                       + Route {tik, tik, schakel, tik, tik, schakel}
            << QStringLiteral("cmdOefening1")
            << S {een, QStringLiteral("starten")} + S(9, QStringLiteral("volgende"))
                       + S {QStringLiteral("ja"), QStringLiteral("nee")}
            << QStringLiteral("frmMenu");
    QTest::addRow("naam_ok_met_een_schakelaar")
            << 1 << true << Route {tik, schakel} << QStringLiteral("cmdOefening1")
            << S {QStringLiteral("oké")} << QStringLiteral("frmMenu");
    // One voice at a time: the menu behind the name prompt waits with its own scanning.
    QTest::addRow("menu_wacht_achter_de_naamvraag")
            << 1 << true << Route {tikAchter, tik, tikAchter, schakel}
            << QStringLiteral("cmdOefening1") << S {QStringLiteral("oké")}
            << QStringLiteral("frmMenu");
    QTest::addRow("twee_schakelaars_naar_de_deur")
            << 2 << false << Route {schakel, schakel, schakel, kies} << QStringLiteral("-")
            << S {een, twee, stoppen} << QStringLiteral("frmEinde");
    QTest::addRow("twee_schakelaars_nee")
            << 2 << false
            << Route {schakel, kies, schakel, kies} + herhaal(9, {schakel, kies, schakel, kies})
                       + Route {schakel, kies, schakel, schakel, kies}
            << QStringLiteral("cmdOefening1")
            << S {een, QStringLiteral("starten")} + S(9, QStringLiteral("volgende"))
                       + S {QStringLiteral("ja"), QStringLiteral("nee")}
            << QStringLiteral("frmMenu");
}

void TstToetsenOveral::schakelaar()
{
    QFETCH(int, schakelaars);
    QFETCH(bool, naamVraag);
    QFETCH(Route, route);
    QFETCH(QString, ring);
    QFETCH(QStringList, gezegd);
    QFETCH(QString, zicht);

    Algemeen::Schakelspel.schakelaar = Instellingen::Schakelaar(schakelaars);
    const auto terug = qScopeGuard([] { Algemeen::Schakelspel = {}; });
    speel(naamVraag, route);
    QCOMPARE(m_ring, ring);
    QCOMPARE(m_gezegd.join(QLatin1Char('|')), gezegd.join(QLatin1Char('|')));
    QCOMPARE(m_zicht, zicht);
}

void TstToetsenOveral::icoonZegtZijnNaam_data()
{
    QTest::addColumn<bool>("blijft"); // the pointer rests, or passes over to the backdrop
    QTest::addColumn<QStringList>("gezegd");

    QTest::addRow("rust_op_help") << true << QStringList {QStringLiteral("help")};
    QTest::addRow("erover_heen") << false << QStringList {};
}

// A pre-reader who rests the mouse on a tool-strip icon hears what it does; passing over says
// nothing.
void TstToetsenOveral::icoonZegtZijnNaam()
{
    QFETCH(bool, blijft);
    QFETCH(QStringList, gezegd);

    frmMenu &menu = Toolkit::shared<frmMenu>();
    menu.Show();
    menu.activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), menu.windowHandle());
    TestSupport::pressKey(Qt::Key_1);
    auto *oefening = TestSupport::inFront<ExerciseScreen>();
    QVERIFY(oefening);
    QSignalSpy gevraagd(&Media::Voorlezen::instance(), &Media::Voorlezen::gevraagd);
    QWidget *help = oefening->strip->imgHelp;
    QTest::mouseMove(oefening->windowHandle(), help->mapTo(oefening, help->rect().center()));
    if (!blijft)
        QTest::mouseMove(oefening->windowHandle(), QPoint(2, 2));
    TestSupport::fire(oefening, QStringLiteral("tmrIcoon"));
    QStringList gehoord;
    for (const QList<QVariant> &tekst : std::as_const(gevraagd))
        gehoord << tekst.first().toString();
    QCOMPARE(gehoord, gezegd);
}

int main(int argc, char **argv)
{
    Toolkit::Application app(argc, argv);
    TstToetsenOveral test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_toetsen_overal.moc"
