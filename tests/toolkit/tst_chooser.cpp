// Choosing by keys on a screen of four buttons in two rows and a guarded "Volgende": the arrows
// move the ring, Enter and the number keys choose, and what the feedback guard refuses never
// reaches a control, with the guard seeing input only as the chooser hands it on.
#include "toolkit/Application.h"
#include "toolkit/Chooser.h"
#include "toolkit/FeedbackGuard.h"
#include "toolkit/FocusRing.h"
#include "toolkit/Screen.h"
#include "toolkit/core/ForTests.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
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
        guard = new FeedbackGuard(this, FeedbackGuard::Input::Handed);
        guard->protect(cmdVolgende);
        chooser = new Chooser(*this, guard);
        std::vector<Chooser::Choice> keuzes;
        for (int i = 0; i < 4; ++i) {
            keuzes.push_back(Chooser::answer(i, knop[size_t(i)]));
            keuzes.back().name = [i] {
                return QString::number(i + 1);
            };
        }
        chooser->setChoices(std::move(keuzes));
        chooser->useGrid(2);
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
    FeedbackGuard *guard;
    Chooser *chooser;
    QList<int> gekozen;
    QStringList gezegd;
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

private:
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

int main(int argc, char **argv)
{
    Application app(argc, argv);
    TstChooser test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_chooser.moc"
