#include "PointerRest.h"

#include "Timer.h"

#include <QEvent>
#include <QWidget>

namespace Toolkit {

PointerRest::PointerRest(Timer *timer, QObject *parent) : QObject(parent), m_timer(timer)
{
    connect(m_timer, &Timer::tick, this, &PointerRest::tick);
}

void PointerRest::watch(QWidget *control, int number)
{
    m_controls.emplace_back(control, number);
    control->installEventFilter(this);
}

void PointerRest::restart()
{
    m_timer->setEnabled(m_under >= 0);
}

void PointerRest::stop()
{
    m_timer->setEnabled(false);
}

bool PointerRest::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Enter || type == QEvent::Leave) {
        for (const auto &[control, number] : m_controls) {
            if (control != watched)
                continue;
            if (type == QEvent::Leave) {
                // Qt tells the control left before the one entered: from a button onto the name
                // on it is decided once both have been told.
                QMetaObject::invokeMethod(this, &PointerRest::left, Qt::QueuedConnection);
            } else if (number != m_under) {
                m_under = number;
                m_timer->setEnabled(true);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void PointerRest::left()
{
    for (const auto &[control, number] : m_controls) {
        if (number == m_under && control->underMouse())
            return;
    }
    m_under = -1;
    m_timer->setEnabled(false);
}

void PointerRest::tick()
{
    m_timer->setEnabled(false);
    if (m_under >= 0)
        Q_EMIT rested(m_under);
}

} // namespace Toolkit
