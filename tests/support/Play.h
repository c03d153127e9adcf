#pragma once

#include "toolkit/Screen.h"

class ExerciseScreen;

// Playing the program as a child does, for the tests and the benchmarks.
namespace TestSupport {

// The loaded screen of kind S that is on view, the oldest first; null when there is none.
template<class S>
S *inFront()
{
    for (Toolkit::Screen *screen : Toolkit::Screen::loadedScreens()) {
        if (auto *s = qobject_cast<S *>(screen); s && s->isVisible())
            return s;
    }
    return nullptr;
}

// The control named `name` on `screen`; a test that misses one cannot go on.
template<class T>
T *control(const QObject *screen, const QString &name)
{
    T *found = screen->findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// The index 0 to 3 of the right answer of the question on view: in exercise 1 the button whose
// name the solution holds, in exercise 2 the picture the question file names. -1 when none is.
int rightAnswer(const ExerciseScreen *screen);

// Clicks answer `index` with the mouse: in exercise 1 on its button, or on the name lying on the
// button when `onName`; in exercise 2 on its picture.
void clickAnswer(ExerciseScreen *screen, int index, bool onName = false);

// Fires the timer named `name` of `owner` `times` times, as its ticks would.
void fire(const QObject *owner, const QString &name, int times = 1);

// A key pressed and let go through the window that has the focus, as the X server delivers it:
// `afterMs` after the input before it on the events' own clock, which the test moves on itself
// (QTest's key functions stamp the wall clock), so that keys made while a sound plays and a
// second later are told apart without waiting. Held down, it repeats.
// Let go `holdMs` after it went down, as a switch is.
void pressKey(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, int afterMs = 1000,
              bool autoRepeat = false, const QString &text = QString(), int holdMs = 0);

// What the event loop does between two clicks: posted events delivered, screens that were
// unloaded deleted, and what changed painted.
void settle();

} // namespace TestSupport
