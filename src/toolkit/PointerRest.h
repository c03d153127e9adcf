#pragma once

#include <QObject>

#include <utility>
#include <vector>

class QWidget;

namespace Toolkit {

class Timer;

// Tells when the mouse pointer has rested on one of a set of controls long enough to mean it.
// Each control stands for a number; controls may share one (a button and the name on it), and
// moving between those is no new rest. Leaving them all before the time is up tells nothing. A
// pointer that a finger on a touch screen moves never rests.
class PointerRest : public QObject
{
    Q_OBJECT
public:
    // `timer`, disabled, times the rest: its interval is how long a rest lasts.
    PointerRest(Timer *timer, QObject *parent);

    void watch(QWidget *control, int number);
    // The number the pointer is on, -1 for none.
    int under() const { return m_under; }
    // The pointer's rest counts from now, wherever it is (what it rests on has changed).
    void restart();
    // The rest under way tells nothing.
    void stop();

Q_SIGNALS:
    void rested(int number);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tick();
    // After the pointer left a control, once it has entered whatever lies beyond.
    void left();
    // A finger moves the pointer now: no rest, until the mouse moves it again.
    void fingerUsed();

    Timer *m_timer;
    std::vector<std::pair<QWidget *, int>> m_controls;
    int m_under = -1;
    bool m_finger = false;
};

} // namespace Toolkit
