// Choosing by keys on a screen of four buttons in two rows and a guarded "Volgende": the arrows
// move the ring, Enter and the number keys choose, and what the feedback guard refuses never
// reaches a control, with the guard seeing input only as the chooser hands it on. With one or
// two switches the ring steps through the answers, or through Starten and Volgende between
// questions, saying each, and a switch's press chooses.
#include "toolkit/Application.h"
#include "toolkit/Chooser.h"
#include "toolkit/FeedbackGuard.h"
#include "toolkit/FocusRing.h"
#include "toolkit/Screen.h"
#include "toolkit/Timer.h"
#include "toolkit/core/ForTests.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QStyleHints>
#include <QtTest>

#include <array>

using namespace Toolkit;

namespace {

class frmKeuze : public Screen
{
public:
    frmKeuze() : Screen({QStringLiteral("frmKeuze"), QStringLiteral("  KEUZE"), QSize(12000, 8400)})
    {
        for (int i = 0; i < 4; ++i) {
            knop[size_t(i)]
                    = place<QPushButton>(QStringLiteral("cmdKeuze_%1").arg(i),
                                         {600 + 3000 * (i % 2), 600 + 2400 * (i / 2), 2400, 1200},
                                         Style().setText(QString::number(i + 1)));
        }
        cmdVolgende = place<QPushButton>(QStringLiteral("cmdVolgende"), {600, 6000, 2400, 1200},
                                         Style().setText(QStringLiteral("Volgende")));
        cmdStarten = place<QPushButton>(QStringLiteral("cmdStarten"), {3600, 6000, 2400, 1200},
                                        Style().setText(QStringLiteral("Starten")));
        imgHelp = place<QPushButton>(QStringLiteral("imgHelp"), {6600, 6000, 2400, 1200},
                                     Style().setText(QStringLiteral("?")));
        guard = new FeedbackGuard(this, FeedbackGuard::Input::Handed);
        guard->protect(cmdVolgende);
        chooser = new Chooser(*this, guard);
        std::vector<Chooser::Choice> keuzes {Chooser::control(cmdStarten)};
        keuzes.back().scanned = true;
        for (int i = 0; i < 4; ++i) {
            keuzes.push_back(Chooser::answer(i, knop[size_t(i)]));
            keuzes.back().name = [i] {
                return QString::number(i + 1);
            };
        }
        keuzes.push_back(Chooser::control(cmdVolgende));
        keuzes.back().scanned = true;
        keuzes.push_back(Chooser::control(imgHelp));
        chooser->setChoices(std::move(keuzes));
        chooser->useGrid(2);
        chooser->setOpen([this] { return open; });
        for (QPushButton *knop : {cmdStarten, cmdVolgende, imgHelp})
            connect(knop, &QPushButton::clicked, this,
                    [this, knop] { geklikt << knop->objectName(); });
        connect(chooser, &Chooser::chosen, this, [this](int i) {
            gekozen << i;
            guard->answered();
            guard->shown();
        });
        setNameSpeaker([this](const QString &naam) { gezegd << naam; });
    }
    ~frmKeuze() override { setNameSpeaker(nullptr); }

    std::array<QPushButton *, 4> knop {};
    QPushButton *cmdVolgende;
    QPushButton *cmdStarten;
    QPushButton *imgHelp; // pressed by keys, but not by a switch
    FeedbackGuard *guard;
    Chooser *chooser;
    bool open = true; // whether the answers count now
    bool spreekt = false; // a name is still being said
    QList<int> gekozen;
    QStringList gezegd;
    QStringList geklikt;
};

} // namespace

class TstChooser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        resetForTests();
        m_scherm = std::make_unique<frmKeuze>();
        m_scherm->Show();
        m_scherm->activateWindow();
        QVERIFY(QTest::qWaitFor(
                [this] { return QGuiApplication::focusWindow() == m_scherm->windowHandle(); }));
        m_scherm->chooser->focusFirst();
    }
    void cleanup() { m_scherm.reset(); }
    void keys_data();
    void keys();
    void guardStopsPresses();
    void oneSwitch_data();
    void oneSwitch() { scan(Scanning::OneSwitch); }
    void twoSwitches_data();
    void twoSwitches() { scan(Scanning::TwoSwitches); }

private:
    void scan(Scanning way);

    std::unique_ptr<frmKeuze> m_scherm;
};

struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
};
Q_DECLARE_METATYPE(QList<Key>)

void TstChooser::keys_data()
{
    QTest::addColumn<QList<Key>>("keys");
    QTest::addColumn<int>("ring"); // the choice the ring surrounds afterwards
    QTest::addColumn<QList<int>>("chosen");
    QTest::addColumn<QStringList>("said");

    using L = QList<Key>;
    QTest::addRow("enter_on_the_first")
            << L {{Qt::Key_Return}} << 0 << QList<int> {0} << QStringList();
    QTest::addRow("right_then_space") << L {{Qt::Key_Right}, {Qt::Key_Space}} << 1 << QList<int> {1}
                                      << QStringList {QStringLiteral("2")};
    QTest::addRow("down_right_enter")
            << L {{Qt::Key_Down}, {Qt::Key_Right}, {Qt::Key_Enter}} << 3 << QList<int> {3}
            << QStringList {QStringLiteral("3"), QStringLiteral("4")};
    QTest::addRow("edges_hold") << L {{Qt::Key_Left}, {Qt::Key_Up}, {Qt::Key_Return}} << 0
                                << QList<int> {0}
                                << QStringList {QStringLiteral("1"), QStringLiteral("1")};
    QTest::addRow("number_chooses_directly")
            << L {{Qt::Key_3}} << 0 << QList<int> {2} << QStringList();
    QTest::addRow("number_with_shift")
            << L {{Qt::Key_4, Qt::ShiftModifier}} << 0 << QList<int> {3} << QStringList();
    QTest::addRow("number_beyond_the_choices")
            << L {{Qt::Key_5}} << 0 << QList<int>() << QStringList();
    QTest::addRow("number_with_control")
            << L {{Qt::Key_2, Qt::ControlModifier}} << 0 << QList<int>() << QStringList();
}

void TstChooser::keys()
{
    QFETCH(QList<Key>, keys);
    QFETCH(int, ring);
    QFETCH(QList<int>, chosen);
    QFETCH(QStringList, said);

    QSignalSpy clicks(m_scherm->knop[0], &QPushButton::clicked);
    for (const Key &key : keys)
        QTest::keyClick(QApplication::focusWidget(), key.key, key.mods);
    QCOMPARE(m_scherm->gekozen, chosen);
    QCOMPARE(m_scherm->gezegd, said);
    // The chooser chooses; the focused button is not pressed as well.
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(QApplication::focusWidget(), m_scherm->knop[size_t(ring)]);
    auto *ringWidget = m_scherm->findChild<FocusRing *>(QStringLiteral("focusRing"));
    QVERIFY(ringWidget && ringWidget->isVisible());
    QVERIFY(ringWidget->geometry().contains(m_scherm->knop[size_t(ring)]->geometry()));
}

void TstChooser::guardStopsPresses()
{
    QStyleHints *hints = QGuiApplication::styleHints();
    const auto restore = qScopeGuard([hints, was = hints->mouseDoubleClickInterval()] {
        hints->setMouseDoubleClickInterval(was);
    });
    hints->setMouseDoubleClickInterval(1000);
    QSignalSpy volgende(m_scherm->cmdVolgende, &QPushButton::clicked);

    // The last input before the key stands for the answer's time: a click beside the buttons.
    QTest::mouseClick(m_scherm.get(), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    QCOMPARE(m_scherm->gekozen, QList<int> {0});
    // A click on "Volgende" within the double-click interval after the answer is refused...
    QTest::mouseClick(m_scherm->cmdVolgende, Qt::LeftButton);
    QCOMPARE(volgende.count(), 0);
    // ...and so is a held key, however late.
    QTest::simulateEvent(QApplication::focusWidget(), true, Qt::Key_2, {}, QString(), true);
    QCOMPARE(m_scherm->gekozen, QList<int> {0});
    // A later click is the child's own.
    QTest::mouseClick(m_scherm->cmdVolgende, Qt::LeftButton, {}, QPoint(), 1000);
    QCOMPARE(volgende.count(), 1);
}

// What a test does in switch play, one at a time.
struct Step
{
    enum Kind { Tick, Press, Speech, Click } kind;
    Qt::Key key = Qt::Key_Space;
    int afterMs = 1000; // after the input before it, on the events' clock
    int holdMs = 100; // down this long
    int repeats = 0; // held down so long that the key repeats this often
    bool speaking = false;
    QString control = {}; // clicked with the mouse
};
Q_DECLARE_METATYPE(QList<Step>)

namespace {

QList<Step> ticks(int times)
{
    return QList<Step>(times, Step {Step::Tick});
}

Step press(Qt::Key key = Qt::Key_Space, int afterMs = 1000, int holdMs = 100, int repeats = 0)
{
    return {Step::Press, key, afterMs, holdMs, repeats};
}

QList<Step> presses(int times)
{
    return QList<Step>(times, press());
}

Step speech(bool on)
{
    return {Step::Speech, Qt::Key_Space, 0, 0, 0, on};
}

Step click(const QString &control)
{
    return {Step::Click, Qt::Key_Space, 0, 0, 0, false, control};
}

// A switch goes down and comes up through the window that has the keys, each on its own time, as
// the X server delivers it; held long enough, it repeats in between.
void pressSwitch(const Step &step)
{
    QWindow *window = QGuiApplication::focusWindow();
    QVERIFY(window);
    const auto send = [window, &step](QEvent::Type type, bool repeat) {
        QKeyEvent event(type, step.key, Qt::NoModifier, QString(), repeat);
        event.setTimestamp(ulong(QTest::lastMouseTimestamp));
        QSpontaneKeyEvent::setSpontaneous(&event);
        QCoreApplication::sendEvent(window, &event);
    };
    QTest::lastMouseTimestamp += step.afterMs;
    send(QEvent::KeyPress, false);
    for (int i = 0; i < step.repeats; ++i) {
        QTest::lastMouseTimestamp += 30;
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    QTest::lastMouseTimestamp += step.holdMs;
    send(QEvent::KeyRelease, false);
}

void scanColumns()
{
    QTest::addColumn<int>("shows"); // Answers, Buttons, Unscanned or StartenAlone
    QTest::addColumn<int>("guardMs"); // how long after an answer the feedback guard refuses input
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QString>("ring"); // the control the ring surrounds afterwards
    QTest::addColumn<QStringList>("said"); // names said, in order
    QTest::addColumn<QList<int>>("pointed"); // answers pointed at, in order
    QTest::addColumn<QList<int>>("chosen");
    QTest::addColumn<QStringList>("clicked");
}

// What the screen shows: a question's answers; Starten and Volgende between questions; or only
// what a switch does not step through.
constexpr int Answers = 0;
constexpr int Buttons = 1;
constexpr int Unscanned = 2;
constexpr int StartenAlone = 3;

const QString a0 = QStringLiteral("cmdKeuze_0");
const QString a1 = QStringLiteral("cmdKeuze_1");
const QString a2 = QStringLiteral("cmdKeuze_2");
const QString starten = QStringLiteral("cmdStarten");
const QString volgende = QStringLiteral("cmdVolgende");

QStringList names(const QString &spaced)
{
    return spaced.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

void TstChooser::oneSwitch_data()
{
    scanColumns();
    using I = QList<int>;
    const QStringList none;
    const QStringList twoRounds = names(QStringLiteral("1 2 3 4 1 2 3 4"));
    const I twoRoundsPointed {0, 1, 2, 3, 0, 1, 2, 3};

    QTest::addRow("steps_through_the_answers")
            << Answers << 0 << ticks(3) << a2 << names(QStringLiteral("1 2 3")) << I {0, 1, 2}
            << I {} << none;
    QTest::addRow("space_chooses_the_lit")
            << Answers << 0 << (ticks(2) << press()) << a1 << names(QStringLiteral("1 2"))
            << I {0, 1} << I {1} << none;
    QTest::addRow("enter_chooses_too")
            << Answers << 0 << (ticks(3) << press(Qt::Key_Return)) << a2
            << names(QStringLiteral("1 2 3")) << I {0, 1, 2} << I {2} << none;
    // The ring the program put on the first answer was not said: the press says it first.
    QTest::addRow("press_before_the_first_step_only_begins")
            << Answers << 0 << QList<Step> {press()} << a0 << names(QStringLiteral("1")) << I {0}
            << I {} << none;
    QTest::addRow("bounce_is_no_press")
            << Answers << 0 << (ticks(2) << press(Qt::Key_Space, 1000, 49) << ticks(1)) << a2
            << names(QStringLiteral("1 2 3")) << I {0, 1, 2} << I {} << none;
    QTest::addRow("press_just_long_enough")
            << Answers << 0 << (ticks(2) << press(Qt::Key_Space, 1000, 50)) << a1
            << names(QStringLiteral("1 2")) << I {0, 1} << I {1} << none;
    // Down at 0, 200 (too soon after the first) and 600 ms.
    QTest::addRow("double_press_counts_once")
            << Answers << 0
            << (ticks(2) << press() << press(Qt::Key_Space, 100) << press(Qt::Key_Space, 300)) << a1
            << names(QStringLiteral("1 2")) << I {0, 1} << I {1, 1} << none;
    QTest::addRow("held_switch_counts_once")
            << Answers << 0 << (ticks(2) << press(Qt::Key_Space, 1000, 100, 5)) << a1
            << names(QStringLiteral("1 2")) << I {0, 1} << I {1} << none;
    QTest::addRow("guard_drops_presses_during_feedback")
            << Answers << 1000
            << (ticks(2) << press() << press(Qt::Key_Space, 500) << press(Qt::Key_Space, 1500))
            << a1 << names(QStringLiteral("1 2")) << I {0, 1} << I {1, 1} << none;
    QTest::addRow("rests_after_two_rounds")
            << Answers << 0 << ticks(12) << a0 << twoRounds << twoRoundsPointed << I {} << none;
    QTest::addRow("press_wakes_without_choosing")
            << Answers << 0 << (ticks(9) << press() << ticks(1)) << a1
            << twoRounds + names(QStringLiteral("1 2")) << twoRoundsPointed + I {0, 1} << I {}
            << none;
    QTest::addRow("a_press_starts_two_rounds_anew")
            << Answers << 0 << (ticks(8) << press() << ticks(9)) << a0 << twoRounds + twoRounds
            << twoRoundsPointed + twoRoundsPointed << I {3} << none;
    QTest::addRow("speech_holds_the_step")
            << Answers << 0 << (ticks(1) << speech(true) << ticks(3) << speech(false) << ticks(1))
            << a1 << names(QStringLiteral("1 2")) << I {0, 1} << I {} << none;
    QTest::addRow("number_key_still_chooses")
            << Answers << 0 << (ticks(2) << press(Qt::Key_3)) << a1 << names(QStringLiteral("1 2"))
            << I {0, 1} << I {2} << none;
    QTest::addRow("steps_through_the_controls")
            << Buttons << 0 << ticks(3) << starten
            << names(QStringLiteral("starten volgende starten")) << I {} << I {} << none;
    QTest::addRow("space_presses_the_lit_control")
            << Buttons << 0 << (ticks(2) << press()) << volgende
            << names(QStringLiteral("starten volgende")) << I {} << I {} << QStringList {volgende};
    // Nothing else to hear again: the press after the rest is the choice the child meant.
    QTest::addRow("a_row_of_one_chooses_after_its_rest")
            << StartenAlone << 0 << (ticks(5) << press()) << starten
            << names(QStringLiteral("starten starten")) << I {} << I {} << QStringList {starten};
    // The click moves the focus: the ring goes on from there.
    QTest::addRow("mouse_still_clicks_and_the_ring_comes_back")
            << Buttons << 0 << (ticks(1) << click(volgende) << ticks(1)) << starten
            << names(QStringLiteral("starten starten")) << I {} << I {} << QStringList {volgende};
}

void TstChooser::twoSwitches_data()
{
    scanColumns();
    using I = QList<int>;
    const QStringList none;

    QTest::addRow("space_steps") << Answers << 0 << presses(3) << a2
                                 << names(QStringLiteral("1 2 3")) << I {0, 1, 2} << I {} << none;
    QTest::addRow("steps_wrap") << Answers << 0 << presses(10) << a1
                                << names(QStringLiteral("1 2 3 4 1 2 3 4 1 2"))
                                << I {0, 1, 2, 3, 0, 1, 2, 3, 0, 1} << I {} << none;
    QTest::addRow("enter_chooses") << Answers << 0 << (presses(2) << press(Qt::Key_Return)) << a1
                                   << names(QStringLiteral("1 2")) << I {0, 1} << I {1} << none;
    QTest::addRow("enter_in_a_new_row_only_begins")
            << Answers << 0 << QList<Step> {press(Qt::Key_Return)} << a0
            << names(QStringLiteral("1")) << I {0} << I {} << none;
    QTest::addRow("nothing_moves_by_itself")
            << Answers << 0 << ticks(5) << a0 << none << I {} << I {} << none;
    QTest::addRow("bounce_is_no_step")
            << Answers << 0 << (presses(1) << press(Qt::Key_Space, 1000, 20)) << a0
            << names(QStringLiteral("1")) << I {0} << I {} << none;
    QTest::addRow("double_press_steps_once")
            << Answers << 0
            << (presses(1) << press(Qt::Key_Space, 100) << press(Qt::Key_Space, 300)) << a1
            << names(QStringLiteral("1 2")) << I {0, 1} << I {} << none;
    QTest::addRow("the_other_switch_soon_after_counts")
            << Answers << 0 << (presses(2) << press(Qt::Key_Return, 100)) << a1
            << names(QStringLiteral("1 2")) << I {0, 1} << I {1} << none;
    QTest::addRow("held_switch_steps_once")
            << Answers << 0 << (presses(1) << press(Qt::Key_Space, 1000, 100, 5)) << a1
            << names(QStringLiteral("1 2")) << I {0, 1} << I {} << none;
    QTest::addRow("number_key_still_chooses") << Answers << 0 << QList<Step> {press(Qt::Key_4)}
                                              << a0 << none << I {} << I {3} << none;
    // Where nothing takes part, the keys move and press as ever.
    QTest::addRow("keys_as_ever_where_nothing_is_scanned")
            << Unscanned << 0 << QList<Step> {press(Qt::Key_Tab), press(Qt::Key_Space)}
            << QStringLiteral("imgHelp") << names(QStringLiteral("help")) << I {} << I {}
            << QStringList {QStringLiteral("imgHelp")};
    QTest::addRow("enter_presses_the_lit_control")
            << Buttons << 0 << (presses(2) << press(Qt::Key_Enter)) << volgende
            << names(QStringLiteral("starten volgende")) << I {} << I {} << QStringList {volgende};
}

void TstChooser::scan(Scanning way)
{
    QFETCH(int, shows);
    QFETCH(int, guardMs);
    QFETCH(QList<Step>, steps);
    QFETCH(QString, ring);
    QFETCH(QStringList, said);
    QFETCH(QList<int>, pointed);
    QFETCH(QList<int>, chosen);
    QFETCH(QStringList, clicked);

    QStyleHints *hints = QGuiApplication::styleHints();
    const auto restore = qScopeGuard([hints, was = hints->mouseDoubleClickInterval()] {
        hints->setMouseDoubleClickInterval(was);
    });
    hints->setMouseDoubleClickInterval(guardMs);
    frmKeuze &scherm = *m_scherm;
    // In a question only the answers show; between questions Starten and Volgende do.
    scherm.open = shows == Answers;
    scherm.cmdStarten->setVisible(shows == Buttons || shows == StartenAlone);
    scherm.cmdVolgende->setVisible(shows == Buttons);
    scherm.chooser->setSpeaking([&scherm] { return scherm.spreekt; });
    scherm.chooser->setScanning(way, 2000);
    auto *timer = scherm.findChild<Timer *>(QStringLiteral("tmrScan"));
    QVERIFY(timer);
    QSignalSpy pointedAt(scherm.chooser, &Chooser::pointedAt);

    for (const Step &step : steps) {
        switch (step.kind) {
        case Step::Tick:
            timer->fire();
            break;
        case Step::Press:
            pressSwitch(step);
            break;
        case Step::Speech:
            scherm.spreekt = step.speaking;
            break;
        case Step::Click:
            QTest::mouseClick(scherm.findChild<QWidget *>(step.control), Qt::LeftButton);
            break;
        }
    }
    QCOMPARE(scherm.gezegd, said);
    QList<int> pointedIndices;
    for (const QList<QVariant> &signal : pointedAt)
        pointedIndices << signal.front().toInt();
    QCOMPARE(pointedIndices, pointed);
    QCOMPARE(scherm.gekozen, chosen);
    QCOMPARE(scherm.geklikt, clicked);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), ring);
    auto *ringWidget = scherm.findChild<FocusRing *>(QStringLiteral("focusRing"));
    QVERIFY(ringWidget && ringWidget->isVisible());
    QVERIFY(ringWidget->geometry().contains(QApplication::focusWidget()->geometry()));
    // Only one switch steps by itself.
    QCOMPARE(timer->isEnabled(), way == Scanning::OneSwitch);
}

int main(int argc, char **argv)
{
    Application app(argc, argv);
    TstChooser test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_chooser.moc"
