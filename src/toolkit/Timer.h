#pragma once

#include <QObject>
#include <QTimer>

namespace Toolkit {

// A design's timer: Interval and Enabled, ticking whether its screen is shown or hidden, stopped
// when the screen is unloaded. Tests call fire() instead of waiting.
class Timer : public QObject
{
    Q_OBJECT
public:
    Timer(QObject *parent, int interval, bool enabled);

    int interval() const { return m_interval; }
    // Takes effect from the next tick; a running timer starts a new period.
    void setInterval(int ms);
    bool isEnabled() const { return m_enabled; }
    // Enabling starts a new period, even when the timer was already running.
    void setEnabled(bool on);
    // A held timer does not tick, whatever Enabled says: a screen's timers wait for its load.
    // Letting go starts a new period when the timer is enabled.
    void setHeld(bool held);
    // Enabled, not held, and counting towards its next tick.
    bool isRunning() const { return m_timer.isActive(); }

    // One tick now, as the clock would give it.
    void fire() { Q_EMIT tick(); }

Q_SIGNALS:
    void tick();

private:
    void apply();

    QTimer m_timer;
    int m_interval;
    bool m_enabled;
    bool m_held = false;
};

} // namespace Toolkit
