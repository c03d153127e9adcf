// The feedback guard: which input it refuses after an answer, by the events' own times, and the
// real clicks it keeps from a control that appears with the feedback.
#include "toolkit/Application.h"
#include "toolkit/FeedbackGuard.h"
#include "toolkit/core/ForTests.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleHints>
#include <QtTest>

#include <memory>

using namespace Toolkit;

class TstFeedbackGuard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { resetForTests(); }
    void rule_data();
    void rule();
    void onRealClicks();
};

void TstFeedbackGuard::rule_data()
{
    QTest::addColumn<QEvent::Type>("type");
    QTest::addColumn<quint64>("answer"); // when the answer was given, on the events' clock
    QTest::addColumn<int>("feedback"); // ms until the feedback was on view (the sound's length)
    QTest::addColumn<int>("after"); // ms after the answer that the event was made
    QTest::addColumn<bool>("repeat"); // a key held down
    QTest::addColumn<bool>("dropped");

    // The double-click interval is 400 ms here.
    const quint64 t = 100000;
    const auto press = QEvent::MouseButtonPress;
    const auto key = QEvent::KeyPress;
    QTest::addRow("press 100 ms after a silent answer") << press << t << 0 << 100 << false << true;
    QTest::addRow("press just inside the interval") << press << t << 0 << 399 << false << true;
    QTest::addRow("press once the interval is over") << press << t << 0 << 400 << false << false;
    QTest::addRow("press while the sound played") << press << t << 2000 << 1500 << false << true;
    QTest::addRow("press once the sound ended") << press << t << 2000 << 2000 << false << false;
    QTest::addRow("second half of a double click, late")
            << QEvent::MouseButtonDblClick << t << 0 << 5000 << false << true;
    QTest::addRow("key while the sound played") << key << t << 2000 << 1999 << false << true;
    QTest::addRow("key once the sound ended") << key << t << 2000 << 2100 << false << false;
    QTest::addRow("key held down, long after") << key << t << 0 << 9000 << true << true;
    QTest::addRow("press made before the answer") << press << t << 0 << -50 << false << false;
    QTest::addRow("key without a time, at the start of the clock")
            << key << quint64(0) << 0 << 0 << false << false;
    // An X server's clock wraps after 2^32 ms.
    const quint64 wrap = 0xFFFFFF00u;
    QTest::addRow("press across the wrap, inside") << press << wrap << 0 << 300 << false << true;
    QTest::addRow("press across the wrap, after") << press << wrap << 0 << 500 << false << false;
}

void TstFeedbackGuard::rule()
{
    QFETCH(QEvent::Type, type);
    QFETCH(quint64, answer);
    QFETCH(int, feedback);
    QFETCH(int, after);
    QFETCH(bool, repeat);
    QFETCH(bool, dropped);

    QStyleHints *hints = QGuiApplication::styleHints();
    const auto restore = qScopeGuard([hints, was = hints->mouseDoubleClickInterval()] {
        hints->setMouseDoubleClickInterval(was);
    });
    hints->setMouseDoubleClickInterval(400);
    FeedbackGuard guard;
    guard.answeredAt(answer);
    guard.shownAt(answer + quint64(feedback));
    // The clock is 32 bits wide on X: a time past the wrap starts again from 0.
    const quint64 at = quint32(answer + quint64(qint64(after)));
    std::unique_ptr<QInputEvent> event;
    if (type == QEvent::KeyPress) {
        event = std::make_unique<QKeyEvent>(type, Qt::Key_Space, Qt::NoModifier, QString(), repeat);
    } else {
        event = std::make_unique<QMouseEvent>(type, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                                              Qt::LeftButton, Qt::NoModifier);
    }
    event->setTimestamp(at);
    QCOMPARE(guard.drops(event.get()), dropped);
}

void TstFeedbackGuard::onRealClicks()
{
    // "answer" gives the answer; "next" appears with the feedback and is guarded.
    QWidget window;
    auto *answer = new QPushButton(QStringLiteral("antwoord"), &window);
    auto *next = new QPushButton(QStringLiteral("Volgende"), &window);
    next->move(0, 60);
    window.show();
    FeedbackGuard guard;
    guard.protect(next);
    connect(answer, &QPushButton::clicked, &guard, [&] {
        guard.answered();
        guard.shown();
    });
    QSignalSpy nextClicks(next, &QPushButton::clicked);

    QStyleHints *hints = QGuiApplication::styleHints();
    const auto restore = qScopeGuard([hints, was = hints->mouseDoubleClickInterval()] {
        hints->setMouseDoubleClickInterval(was);
    });
    hints->setMouseDoubleClickInterval(1000);
    QTest::mouseClick(answer, Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton); // the test clock moves 500 ms between clicks
    QCOMPARE(nextClicks.count(), 0);
    QTest::mouseClick(next, Qt::LeftButton, {}, QPoint(), 1000);
    QCOMPARE(nextClicks.count(), 1);
}

int main(int argc, char **argv)
{
    Application app(argc, argv);
    TstFeedbackGuard test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_feedbackguard.moc"
