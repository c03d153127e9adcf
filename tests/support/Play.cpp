/*
 * Finds the right answer on an exercise screen and drives that screen with clicks, timer ticks and
 * key events. The index from rightAnswer is the one clickAnswer takes, but -1 must be caught in
 * between, since clickAnswer indexes its arrays unchecked. Key times build on a clock shared by
 * the whole test process, so each key press moves it on for the next.
 */
#include "Play.h"

#include "exercises/screens/frmTumbelo1.h"
#include "exercises/screens/frmTumbelo2.h"
#include "toolkit/Controls.h"
#include "toolkit/Timer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWindow>

namespace TestSupport {

int rightAnswer(const ExerciseScreen *screen)
{
    if (const auto *een = qobject_cast<const frmTumbelo1 *>(screen)) {
        for (int i = 0; i < 4; ++i) {
            // The comparison is case-sensitive, so "Fruit5" does not pass for "fruit5".
            if (een->lblAntwoord[i]->text() == een->lblOplossing->text())
                return i;
        }
        return -1;
    }
    if (const auto *twee = qobject_cast<const frmTumbelo2 *>(screen)) {
        // Text that is no number becomes 0, which falls outside 1 to 4 and so yields -1.
        const int nummer = twee->txtAntwoord.toInt();
        return nummer >= 1 && nummer <= 4 ? nummer - 1 : -1;
    }
    return -1;
}

void clickAnswer(ExerciseScreen *screen, int index, bool onName)
{
    auto *een = qobject_cast<frmTumbelo1 *>(screen);
    if (een && onName)
        QTest::mouseClick(een->lblAntwoord[index], Qt::LeftButton);
    else
        QTest::mouseClick(screen->imgAntwoord[index], Qt::LeftButton);
}

void fire(const QObject *owner, const QString &name, int times)
{
    auto *timer = owner->findChild<Toolkit::Timer *>(name);
    if (!timer)
        qFatal("no timer %s", qPrintable(name));
    for (int i = 0; i < times; ++i)
        timer->fire();
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers mods, int afterMs, bool autoRepeat,
              const QString &text, int holdMs)
{
    QWindow *window = QGuiApplication::focusWindow();
    if (!window)
        qFatal("no window has the keys");
    QTest::lastMouseTimestamp += afterMs;
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        // With afterMs 1000 and holdMs 50, the press is stamped 1000 ms after the previous input
        // and the release 1050 ms after it.
        if (type == QEvent::KeyRelease)
            QTest::lastMouseTimestamp += holdMs;
        QKeyEvent event(type, key, mods, text, autoRepeat);
        event.setTimestamp(ulong(QTest::lastMouseTimestamp));
        QSpontaneKeyEvent::setSpontaneous(&event);
        QCoreApplication::sendEvent(window, &event);
    }
}

void settle()
{
    QCoreApplication::processEvents();
    // processEvents alone leaves deferred deletions waiting, so they are sent explicitly; the
    // second pass then handles whatever the deletions posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace TestSupport
