#include "Timer.h"

namespace Toolkit {

Timer::Timer(QObject *parent, int interval, bool enabled)
    : QObject(parent), m_interval(interval), m_enabled(false)
{
    // Every interval of the designs is one a person sees: the intro's three seconds, the
    // countdown's second, the marquee's step, the blink. A coarse timer may stretch or cut them by
    // 5 %, 150 ms on the intro.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Timer::tick);
    setEnabled(enabled);
}

void Timer::setInterval(int ms)
{
    m_interval = ms;
    if (m_enabled)
        apply();
}

void Timer::setEnabled(bool on)
{
    m_enabled = on;
    apply();
}

void Timer::setHeld(bool held)
{
    if (held == m_held)
        return;
    m_held = held;
    apply();
}

void Timer::apply()
{
    if (m_enabled && !m_held && m_interval > 0)
        m_timer.start(m_interval);
    else
        m_timer.stop();
}

} // namespace Toolkit
