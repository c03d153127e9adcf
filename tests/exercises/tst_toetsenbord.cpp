// Keyboard play on the real screens. Each key goes to the window and from there to the control
// with the focus, as the X server delivers it, stamped with its time on the events' clock. The
// test moves that clock on itself (QTest's own key functions stamp the wall clock and give no
// say over it), so that a key pressed while the answer's sound plays and one pressed a second
// later are told apart without waiting.
#include "support/Oefenmap.h"

#include "exercises/screens/frmTumbelo1.h"
#include "exercises/screens/frmTumbelo2.h"
#include "furniture/SettingsPanel.h"
#include "furniture/ToolStrip.h"
#include "help/frmHelp.h"
#include "media/Geluid.h"
#include "shell/frmMenu.h"
#include "support/Play.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialogs.h"
#include "toolkit/FocusRing.h"
#include "toolkit/Timer.h"
#include "toolkit/core/Algemeen.h"
#include "toolkit/core/ForTests.h"
#include "toolkit/core/Random.h"
#include "toolkit/core/Twips.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <memory>

using Algemeen::AntwoordToegelaten;
using Toolkit::Label;
using Toolkit::Picture;

namespace {

// One key: pressed `na` ms after the key or click before it; held down, it repeats.
struct Toets
{
    Qt::Key key;
    int na = 1000;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    bool herhaald = false;
};

Toets cijfer(int n, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    return {Qt::Key(Qt::Key_0 + n), 1000, mods};
}

// While the answer's sound still plays.
Toets meteen(Qt::Key key)
{
    return {key, 50};
}

Toets herhaling(Qt::Key key)
{
    return {key, 30, Qt::NoModifier, true};
}

// What the screen is doing when a row's keys come.
enum class Stand {
    Rust, // before Starten
    Vraag, // a question up, started with the keyboard
    VraagMuis, // a question up, started with the mouse
    Beantwoord, // the right answer given, its feedback on view
    TijdOm, // the question's time ran out
    Instellingen, // the settings panel open over a question
};

// What a row's keys lead to.
struct Verwacht
{
    enum Soort {
        Niets, // nothing a child could tell apart changed
        Vraag, // a question is up, none answered yet, the ring on the first answer
        Antwoord, // answer `i` was given
        Ring, // the ring stands around answer `i`, nothing answered
        Help, // the help window shows
    };
    Soort soort = Niets;
    int i = -1;

    static Verwacht niets() { return {Niets, -1}; }
    static Verwacht vraag() { return {Vraag, -1}; }
    static Verwacht help() { return {Help, -1}; }
    static Verwacht antwoord(int i) { return {Antwoord, i}; }
    static Verwacht ring(int i) { return {Ring, i}; }
};

// The exercise screens, each noting which answers the child pointed at.
template<class Scherm>
class Wijzend : public Scherm
{
public:
    QList<int> aangewezen;

protected:
    void wijsAntwoordAan(int i) override { aangewezen << i; }
};

} // namespace

Q_DECLARE_METATYPE(Toets)
Q_DECLARE_METATYPE(Stand)
Q_DECLARE_METATYPE(Verwacht)

class TestToetsenbord : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Oefenmap> m_map;
    QPointer<ExerciseScreen> m_scherm;
    QPointer<frmMenu> m_menu;
    QList<QByteArray> m_geluiden;
    QStringList m_meldingen;
    int m_juist = 0;

    // What a row compares with, from before its keys.
    struct Voor
    {
        int gemaakt;
        int score;
        qsizetype geluiden;
        QString toestand;
    };

    // Every question line puts its right answer on button or picture `juist` (0 to 3).
    void schrijfVragen(int juist)
    {
        QByteArray een, twee;
        for (int r = 1; r <= 23; ++r) {
            const QByteArray n = QByteArray::number(r);
            QByteArray namen[4] = {"peer" + n, "kiwi" + n, "appel" + n, "druif" + n};
            namen[juist] = "fruit" + n;
            een += "\\Beeld\\Fruit\\p0.png|fruit" + n + "|" + namen[0] + "|" + namen[1] + "|"
                   + namen[2] + "|" + namen[3] + "\r\n";
            twee += "fruit" + n
                    + "|\\Beeld\\Fruit\\p0.png|\\Beeld\\Fruit\\p1.png|\\Beeld\\Fruit\\p2.png|"
                      "\\Beeld\\Fruit\\p3.png|"
                    + QByteArray::number(juist + 1) + "\r\n";
        }
        m_map->schrijf(QStringLiteral("Data/tumbelo1.txt"), een);
        m_map->schrijf(QStringLiteral("Data/tumbelo2.txt"), twee);
    }

    ExerciseScreen *open(int oefening)
    {
        if (oefening == 1)
            m_scherm = new Wijzend<frmTumbelo1>;
        else
            m_scherm = new Wijzend<frmTumbelo2>;
        m_scherm->Show();
        actief(m_scherm);
        return m_scherm;
    }

    // The window the keys go to, as the window manager makes it when it shows.
    static void actief(QWidget *venster)
    {
        venster->activateWindow();
        QVERIFY(QTest::qWaitFor(
                [venster] { return QGuiApplication::focusWindow() == venster->windowHandle(); }));
    }

    QList<int> aangewezen() const
    {
        if (auto *een = dynamic_cast<Wijzend<frmTumbelo1> *>(m_scherm.data()))
            return een->aangewezen;
        return dynamic_cast<Wijzend<frmTumbelo2> *>(m_scherm.data())->aangewezen;
    }

    static void druk(const Toets &toets)
    {
        TestSupport::pressKey(toets.key, toets.mods, toets.na, toets.herhaald);
    }

    template<class T>
    T *kind(const QString &naam) const
    {
        return TestSupport::control<T>(m_scherm, naam);
    }
    Label *label(const QString &naam) const { return kind<Label>(naam); }
    Picture *antwoord(int i) const
    {
        return kind<Picture>(QStringLiteral("imgAntwoord_%1").arg(i));
    }
    QPushButton *knop(const QString &naam) const { return kind<QPushButton>(naam); }
    Toolkit::FocusRing *ring() const
    {
        return kind<Toolkit::FocusRing>(QStringLiteral("focusRing"));
    }

    // The answer the ring stands around, -1 when it does not show.
    int ringOm() const
    {
        if (!ring()->isVisible())
            return -1;
        for (int i = 0; i < 4; ++i) {
            if (ring()->geometry().contains(antwoord(i)->geometry())
                && ring()->geometry().center() == antwoord(i)->geometry().center())
                return i;
        }
        return -2;
    }

    // What a child could tell apart on the screen, in one line.
    QString toestand() const
    {
        return QStringLiteral("gemaakt %1, score %2, geluiden %3, vrij %4, Starten %5, "
                              "Volgende %6, ring %7, help %8")
                .arg(label(QStringLiteral("lblMaxScore"))->text(),
                     label(QStringLiteral("lblScore"))->text())
                .arg(m_geluiden.size())
                .arg(AntwoordToegelaten)
                .arg(knop(QStringLiteral("cmdStarten"))->isVisible())
                .arg(knop(QStringLiteral("cmdVolgende"))->isVisible())
                .arg(ringOm())
                .arg(frmHelp::openWindows().size());
    }

    void tijdOm() { TestSupport::fire(m_scherm, QStringLiteral("tmrTijd"), 10); }

    void zetNaden()
    {
        Geluid::setPlayerForTests([this](const QByteArray &geluid) { m_geluiden << geluid; });
        Toolkit::setEndHandlerForTests([] { qFatal("the program ended"); });
        Toolkit::DialogAnswers antwoorden;
        antwoorden.yesNo = [](const QString &, const QString &) {
            return true;
        };
        antwoorden.message = [this](const QString &tekst, const QString &) {
            m_meldingen << tekst;
        };
        Toolkit::setDialogAnswersForTests(antwoorden);
    }

    // The screen as the row begins.
    void zetKlaar(Stand stand)
    {
        switch (stand) {
        case Stand::Rust:
            return;
        case Stand::VraagMuis:
            QTest::mouseClick(knop(QStringLiteral("cmdStarten")), Qt::LeftButton);
            return;
        case Stand::Vraag:
            druk({Qt::Key_Return});
            return;
        case Stand::Beantwoord:
            druk({Qt::Key_Return});
            druk(cijfer(m_juist + 1));
            return;
        case Stand::TijdOm:
            druk({Qt::Key_Return});
            tijdOm();
            return;
        case Stand::Instellingen:
            druk({Qt::Key_Return});
            QTest::mouseClick(m_scherm->strip->imgInstellen, Qt::LeftButton);
            return;
        }
    }

    Voor voor() const
    {
        return {label(QStringLiteral("lblMaxScore"))->text().toInt(),
                label(QStringLiteral("lblScore"))->text().toInt(), m_geluiden.size(), toestand()};
    }

    // Answer `i` was given, and its feedback stays on view.
    void controleerAntwoord(int i, const Voor &v)
    {
        const bool goed = i == m_juist;
        QCOMPARE(label(QStringLiteral("lblMaxScore"))->text(), QString::number(v.gemaakt + 1));
        QCOMPARE(label(QStringLiteral("lblScore"))->text(), QString::number(v.score + goed));
        QCOMPARE(m_geluiden.size(), v.geluiden + 1);
        QCOMPARE(m_geluiden.last(), goed ? QByteArray("GOED") : QByteArray("FOUT"));
        Picture *controle = kind<Picture>(QStringLiteral("imgControle"));
        QVERIFY(controle->isVisible());
        QCOMPARE(controle->picture().cacheKey(),
                 (goed ? m_scherm->imgGoed : m_scherm->imgFout).cacheKey());
        QVERIFY(label(QStringLiteral("lblOplossing2"))->isVisible());
        if (auto *een = qobject_cast<frmTumbelo1 *>(m_scherm)) {
            QVERIFY(een->lblOplossing->isVisible());
            for (int k = 0; k < 4; ++k) {
                const QPixmap &knop = k != i ? een->imgStart : goed ? een->imgJuist : een->imgFout2;
                QCOMPARE(antwoord(k)->picture().cacheKey(), knop.cacheKey());
            }
        } else {
            QVERIFY(kind<Picture>(QStringLiteral("imgOplossing"))->isVisible());
        }
        QVERIFY(!AntwoordToegelaten);
        QVERIFY(knop(QStringLiteral("cmdVolgende"))->isVisible());
        QCOMPARE(ringOm(), -1);
    }

private Q_SLOTS:
    void init()
    {
        Toolkit::resetForTests();
        zetNaden();
        m_map = std::make_unique<Oefenmap>();
        for (const char *beeld : {"Beeld/fruit2.gif", "Beeld/fruit3.gif"})
            QFile::copy(m_map->pad(QStringLiteral("Beeld/fruit.gif")),
                        m_map->pad(QLatin1String(beeld)));
        m_map->schrijf(QStringLiteral("Data/Help.txt"), "Kies het juiste antwoord.\r\n");
        Toolkit::seedForTests(7);
        m_geluiden.clear();
        m_meldingen.clear();
    }

    void cleanup()
    {
        frmHelp::closeAll();
        if (m_scherm)
            m_scherm->Unload();
        if (m_menu)
            m_menu->Unload();
        for (Toolkit::Screen *s : Toolkit::Screen::loadedScreens())
            s->Unload();
        TestSupport::settle();
        QVERIFY(!m_scherm);
        QVERIFY(m_meldingen.isEmpty());
    }

    void toetsen_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::addColumn<int>("juist"); // where every question has its right answer
        QTest::addColumn<Stand>("stand"); // what came before the keys
        QTest::addColumn<QList<Toets>>("toetsen");
        QTest::addColumn<Verwacht>("verwacht");
        QTest::addColumn<QList<int>>("gewezen"); // the answers the child pointed at

        using L = QList<Toets>;
        for (int oefening : {1, 2}) {
            const auto rij = [oefening](const char *naam) -> QTestData & {
                return QTest::addRow("oefening_%d_%s", oefening, naam) << oefening;
            };
            // Each key answers its answer: the main keys the right one, the keypad a wrong one.
            for (int n = 1; n <= 4; ++n) {
                QTest::addRow("oefening_%d_toets_%d_goed", oefening, n)
                        << oefening << n - 1 << Stand::Vraag << L {cijfer(n)}
                        << Verwacht::antwoord(n - 1) << QList<int>();
                QTest::addRow("oefening_%d_keypad_%d_fout", oefening, n)
                        << oefening << n % 4 << Stand::Vraag << L {cijfer(n, Qt::KeypadModifier)}
                        << Verwacht::antwoord(n - 1) << QList<int>();
            }
            rij("shift_3_goed") << 2 << Stand::Vraag << L {cijfer(3, Qt::ShiftModifier)}
                                << Verwacht::antwoord(2) << QList<int>();

            // A key answers only where a click would.
            rij("toets_voor_starten") << 0 << Stand::Rust << L {cijfer(1), {Qt::Key_Down}}
                                      << Verwacht::niets() << QList<int>();
            rij("toets_na_het_antwoord") << 0 << Stand::Beantwoord << L {cijfer(1), cijfer(2)}
                                         << Verwacht::niets() << QList<int>();
            rij("toets_na_de_tijd")
                    << 0 << Stand::TijdOm << L {cijfer(1)} << Verwacht::niets() << QList<int>();
            rij("instellingen_open") << 0 << Stand::Instellingen << L {cijfer(1)}
                                     << Verwacht::niets() << QList<int>();
            rij("ctrl_1") << 0 << Stand::Vraag << L {cijfer(1, Qt::ControlModifier)}
                          << Verwacht::niets() << QList<int>();

            // Enter and Space press the button that shows.
            rij("enter_op_starten") << 0 << Stand::Rust << L {{Qt::Key_Return}} << Verwacht::vraag()
                                    << QList<int>();
            rij("spatie_op_starten")
                    << 0 << Stand::Rust << L {{Qt::Key_Space}} << Verwacht::vraag() << QList<int>();
            rij("keypad_enter_op_volgende")
                    << 0 << Stand::Beantwoord << L {{Qt::Key_Enter, 1000, Qt::KeypadModifier}}
                    << Verwacht::vraag() << QList<int>();
            rij("enter_na_de_tijd") << 0 << Stand::TijdOm << L {{Qt::Key_Return}}
                                    << Verwacht::vraag() << QList<int>();

            // The arrows move the ring two by two, in reading order; Enter or Space answers.
            rij("pijlen_en_enter")
                    << 1 << Stand::Vraag << L {{Qt::Key_Right}, {Qt::Key_Down}, {Qt::Key_Return}}
                    << Verwacht::antwoord(3) << QList<int> {1, 3};
            rij("pijl_omlaag_en_spatie") << 1 << Stand::Vraag << L {{Qt::Key_Down}, {Qt::Key_Space}}
                                         << Verwacht::antwoord(2) << QList<int> {2};
            rij("pijlen_aan_de_rand")
                    << 0 << Stand::Vraag
                    << L {{Qt::Key_Left},  {Qt::Key_Up}, {Qt::Key_Down}, {Qt::Key_Right},
                          {Qt::Key_Right}, {Qt::Key_Up}, {Qt::Key_Left}}
                    << Verwacht::ring(0) << QList<int> {0, 0, 2, 3, 3, 1, 0};

            // After the mouse no ring: Enter answers nothing, the first arrow brings it back.
            rij("enter_na_de_muis") << 0 << Stand::VraagMuis << L {{Qt::Key_Return}}
                                    << Verwacht::niets() << QList<int>();
            rij("pijl_na_de_muis") << 0 << Stand::VraagMuis << L {{Qt::Key_Right}}
                                   << Verwacht::ring(0) << QList<int> {0};
            rij("tab_na_de_muis") << 0 << Stand::VraagMuis << L {{Qt::Key_Tab}} << Verwacht::ring(0)
                                  << QList<int> {0};
            rij("pijlen_na_de_muis_en_enter")
                    << 0 << Stand::VraagMuis << L {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Return}}
                    << Verwacht::antwoord(2) << QList<int> {0, 2};
            rij("cijfer_na_de_muis") << 0 << Stand::VraagMuis << L {cijfer(4)}
                                     << Verwacht::antwoord(3) << QList<int>();

            // Keys that belong to the answer's feedback count for nothing.
            rij("enter_tijdens_het_geluid")
                    << 1 << Stand::Vraag << L {cijfer(2), meteen(Qt::Key_Return)}
                    << Verwacht::antwoord(1) << QList<int>();
            rij("enter_vastgehouden_op_starten")
                    << 0 << Stand::Rust
                    << L {{Qt::Key_Return}, herhaling(Qt::Key_Return), herhaling(Qt::Key_Return)}
                    << Verwacht::vraag() << QList<int>();
            rij("enter_vastgehouden_op_volgende")
                    << 0 << Stand::Beantwoord << L {{Qt::Key_Return}, herhaling(Qt::Key_Return)}
                    << Verwacht::vraag() << QList<int>();
            rij("pijl_vastgehouden")
                    << 0 << Stand::Vraag << L {{Qt::Key_Down}, herhaling(Qt::Key_Right)}
                    << Verwacht::ring(2) << QList<int> {2};

            rij("f1") << 0 << Stand::Vraag << L {{Qt::Key_F1}} << Verwacht::help() << QList<int>();
        }
    }

    void toetsen()
    {
        QFETCH(int, oefening);
        QFETCH(int, juist);
        QFETCH(Stand, stand);
        QFETCH(QList<Toets>, toetsen);
        QFETCH(Verwacht, verwacht);
        QFETCH(QList<int>, gewezen);

        m_juist = juist;
        schrijfVragen(juist);
        open(oefening);
        zetKlaar(stand);
        const Voor v = voor();
        for (const Toets &toets : toetsen)
            druk(toets);

        switch (verwacht.soort) {
        case Verwacht::Antwoord:
            controleerAntwoord(verwacht.i, v);
            break;
        case Verwacht::Niets:
            QCOMPARE(toestand(), v.toestand);
            break;
        case Verwacht::Vraag:
            // A question is up, with the keyboard on its first answer; none is answered yet.
            QCOMPARE(label(QStringLiteral("lblMaxScore"))->text(), QString::number(v.gemaakt));
            QVERIFY(AntwoordToegelaten);
            QVERIFY(!knop(QStringLiteral("cmdStarten"))->isVisible());
            QVERIFY(!knop(QStringLiteral("cmdVolgende"))->isVisible());
            QVERIFY(!kind<Picture>(QStringLiteral("imgControle"))->isVisible());
            QCOMPARE(ringOm(), 0);
            break;
        case Verwacht::Ring: {
            const int i = verwacht.i;
            QCOMPARE(ringOm(), i);
            QVERIFY(AntwoordToegelaten);
            QCOMPARE(label(QStringLiteral("lblMaxScore"))->text(), QString::number(v.gemaakt));
            // The focus is where the ring is, and names what a screen reader should say.
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            const QString naam = oefening == 1
                                         ? label(QStringLiteral("lblAntwoord_%1").arg(i))->text()
                                         : QStringLiteral("afbeelding %1").arg(i + 1);
            QCOMPARE(focus->accessibleName(), naam);
            break;
        }
        case Verwacht::Help:
            QCOMPARE(frmHelp::openWindows().size(), 1);
            QVERIFY(frmHelp::openWindows().first()->isVisible());
            break;
        }
        // Only an arrow key points at an answer; the program's own focus says nothing.
        QCOMPARE(aangewezen(), gewezen);
    }

    // The menu opens an exercise with its number key, on the main keys or the keypad.
    void menu_data()
    {
        QTest::addColumn<Toets>("toets");
        QTest::addColumn<QString>("scherm");

        QTest::addRow("menu_1") << cijfer(1) << QStringLiteral("frmTumbelo1");
        QTest::addRow("menu_keypad_2")
                << cijfer(2, Qt::KeypadModifier) << QStringLiteral("frmTumbelo2");
    }

    void menu()
    {
        QFETCH(Toets, toets);
        QFETCH(QString, scherm);

        schrijfVragen(0);
        m_menu = new frmMenu;
        m_menu->Show();
        actief(m_menu);
        druk(toets);
        const QList<Toolkit::Screen *> open = Toolkit::Screen::loadedScreens();
        QCOMPARE(open.size(), 2);
        QCOMPARE(open.last()->objectName(), scherm);
        QVERIFY(open.last()->isVisible());
        QVERIFY(!m_menu->isVisible());
    }

    void eindeNietOngezien_data()
    {
        QTest::addColumn<Toets>("antwoord"); // the key that answers the tenth question
        QTest::addColumn<QList<Toets>>("vroeg"); // keys that still belong to that answer

        QTest::addRow("enter_tijdens_het_geluid")
                << cijfer(1) << QList<Toets> {meteen(Qt::Key_Return), meteen(Qt::Key_Space)};
        QTest::addRow("enter_vastgehouden")
                << Toets {Qt::Key_Return}
                << QList<Toets> {herhaling(Qt::Key_Return), herhaling(Qt::Key_Return)};
    }

    // The real "EINDE !" box: keys that belong to the last answer leave it up, unseen answers
    // none; a later Enter is the child's own and answers "Ja".
    void eindeNietOngezien()
    {
        QFETCH(Toets, antwoord);
        QFETCH(QList<Toets>, vroeg);
        Toolkit::DialogAnswers echt; // the yes/no question goes to the real box
        echt.message = [this](const QString &tekst, const QString &) {
            m_meldingen << tekst;
        };
        Toolkit::setDialogAnswersForTests(echt);

        open(1);
        druk({Qt::Key_Return});
        for (int vraag = 1; vraag < 10; ++vraag) {
            tijdOm();
            druk({Qt::Key_Return});
        }
        QCOMPARE(label(QStringLiteral("lblMaxScore"))->text(), QStringLiteral("9"));

        QString titel;
        bool nogOp = false;
        // Runs inside the box's own event loop, once it is up.
        std::function<void()> inDeBox = [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) {
                QMetaObject::invokeMethod(this, inDeBox, Qt::QueuedConnection);
                return;
            }
            titel = box->windowTitle();
            actief(box);
            for (const Toets &toets : vroeg)
                druk(toets);
            nogOp = box->isVisible();
            druk({Qt::Key_Return});
            if (box->isVisible()) // never leave the test hanging in the box
                box->done(0);
        };
        QMetaObject::invokeMethod(this, inDeBox, Qt::QueuedConnection);
        druk(antwoord);

        QCOMPARE(titel, QStringLiteral("EINDE !"));
        QVERIFY(nogOp);
        // "Ja": the same screen waits for a new series.
        QVERIFY(m_scherm);
        QVERIFY(knop(QStringLiteral("cmdStarten"))->isVisible());
        QCOMPARE(label(QStringLiteral("lblMaxScore"))->text(), QStringLiteral("0"));
    }

    void ringZichtbaar_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::addColumn<QSize>("venster");
        QTest::addColumn<double>("schaal");

        for (int oefening : {1, 2}) {
            QTest::addRow("oefening_%d_ontwerp", oefening) << oefening << QSize(800, 560) << 1.0;
            QTest::addRow("oefening_%d_dubbel", oefening) << oefening << QSize(1600, 1120) << 2.0;
        }
    }

    // The ring stands out on any ground, is drawn over the answer's own edge, and grows with the
    // screen.
    void ringZichtbaar()
    {
        QFETCH(int, oefening);
        QFETCH(QSize, venster);
        QFETCH(double, schaal);

        ExerciseScreen *s = open(oefening);
        s->resize(venster);
        QCOMPARE(s->scale(), schaal);
        druk({Qt::Key_Return});
        druk({Qt::Key_Down});
        QCOMPARE(ringOm(), 2);

        const QRect r = ring()->geometry();
        const QRect doel = antwoord(2)->geometry();
        const int dik = Toolkit::Twips::toPixels(Toolkit::FocusRing::Width, schaal);
        QVERIFY(dik >= 8);
        const QImage beeld = s->area()->grab().toImage();
        const QColor zwart(Qt::black), geel(255, 255, 0);
        const int x = r.center().x(), y = r.center().y();
        QCOMPARE(beeld.pixelColor(x, r.top()), zwart);
        QCOMPARE(beeld.pixelColor(x, r.top() + dik / 2), geel);
        QCOMPARE(beeld.pixelColor(x, r.top() + dik - 1), zwart);
        QCOMPARE(beeld.pixelColor(r.left() + dik / 2, y), geel);
        QCOMPARE(beeld.pixelColor(r.right() - dik / 2, y), geel);
        QCOMPARE(beeld.pixelColor(x, r.bottom() - dik / 2), geel);
        // Over the answer's edge, and no further in.
        QVERIFY(r.top() < doel.top() && doel.top() < r.top() + dik - 1);
        const auto ring = [&](int y) {
            const QColor kleur = beeld.pixelColor(x, y);
            return kleur == zwart || kleur == geel;
        };
        QVERIFY(ring(doel.top() + 1));
        QVERIFY(!ring(r.top() + dik + 1));
    }
};

QTEST_MAIN(TestToetsenbord)
#include "tst_toetsenbord.moc"
