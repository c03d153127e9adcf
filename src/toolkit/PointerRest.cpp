#include "PointerRest.h"

#include "Timer.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace Toolkit {

namespace {

// Mouse events that Qt or the system made from a touch.
bool fromFinger(const QMouseEvent &event)
{
    return event.source() != Qt::MouseEventNotSynthesized
           || event.deviceType() == QInputDevice::DeviceType::TouchScreen;
}

} // namespace

PointerRest::PointerRest(Timer *timer, QObject *parent) : QObject(parent), m_timer(timer)
{
    connect(m_timer, &Timer::tick, this, &PointerRest::tick);
    // A finger moves the pointer as well, and the Enter it brings tells nothing of where it came
    // from: every touch and mouse event of the program tells which one moves it now.
    QCoreApplication::instance()->installEventFilter(this);
}

void PointerRest::watch(QWidget *control, int number)
{
    m_controls.emplace_back(control, number);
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
    switch (type) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        fingerUsed();
        return false;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // Each reaches the window before the Enter it brings reaches a control.
        if (fromFinger(*static_cast<const QMouseEvent *>(event)))
            fingerUsed();
        else
            m_finger = false;
        return false;
    default:
        break;
    }
    // A finger does not rest: what it touches, it means.
    if ((type == QEvent::Enter && !m_finger) || type == QEvent::Leave) {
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

void PointerRest::fingerUsed()
{
    m_finger = true;
    m_under = -1;
    m_timer->setEnabled(false);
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
