#include "Timer.h"

namespace Toolkit {

Timer::Timer(QObject *parent, int interval, bool enabled)
    : QObject(parent), m_interval(interval), m_enabled(false)
{
    // Coarse timers let the idle program sleep longer; a few ms either way mean nothing here.
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Timer::tick);
    setEnabled(enabled);
}

void Timer::setInterval(int ms)
{
    m_interval = ms;
    if (m_enabled)
        m_timer.start(m_interval);
}

void Timer::setEnabled(bool on)
{
    m_enabled = on;
    if (on && m_interval > 0)
        m_timer.start(m_interval);
    else
        m_timer.stop();
}

} // namespace Toolkit
