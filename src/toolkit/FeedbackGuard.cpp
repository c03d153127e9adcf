#include "FeedbackGuard.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>
#include <QWidget>

#include <algorithm>

namespace Toolkit {

namespace {

int doubleClickInterval()
{
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

// X servers count in 32 bits and wrap after 49 days: compare times by their difference.
quint32 between(quint64 from, quint64 to)
{
    return quint32(to - from);
}

} // namespace

FeedbackGuard::FeedbackGuard(QObject *parent, Input input) : QObject(parent)
{
    // Every input event passes here, so that the answer's own time is known when the handler
    // that judges it runs.
    if (QCoreApplication *app = QCoreApplication::instance(); app && input == Input::OwnFilter)
        app->installEventFilter(this);
}

void FeedbackGuard::answered()
{
    m_feedback.start();
    answeredAt(m_lastInput);
}

void FeedbackGuard::shown()
{
    // The events' clock and the wall clock both count real milliseconds: how long the feedback
    // held the program up is how far the events' clock went on meanwhile.
    if (m_answered && m_feedback.isValid())
        shownAt(m_answerTime + quint64(m_feedback.elapsed()));
}

void FeedbackGuard::answeredAt(quint64 eventTime)
{
    m_answered = true;
    m_answerTime = eventTime;
    m_span = quint64(std::max(doubleClickInterval(), 0));
}

void FeedbackGuard::shownAt(quint64 eventTime)
{
    const quint32 since = between(m_answerTime, eventTime);
    // A clock that seems to have gone back says nothing about how long the feedback took.
    if (m_answered && since < 0x80000000u)
        m_span = std::max<quint64>(m_span, since);
}

bool FeedbackGuard::drops(const QInputEvent *event) const
{
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::KeyPress:
        if (static_cast<const QKeyEvent *>(event)->isAutoRepeat())
            return true;
        Q_FALLTHROUGH();
    case QEvent::MouseButtonPress:
        // An event without a time (made up by a program, not by a person) is not judged by it.
        return m_answered && event->timestamp() != 0
               && between(m_answerTime, event->timestamp()) < m_span;
    default:
        return false;
    }
}

void FeedbackGuard::protect(QWidget *control)
{
    m_protected.insert(control);
    connect(control, &QObject::destroyed, this, [this, control] { m_protected.remove(control); });
}

bool FeedbackGuard::eventFilter(QObject *watched, QEvent *event)
{
    return inspect(watched, event);
}

bool FeedbackGuard::inspect(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto *input = static_cast<const QInputEvent *>(event);
        // Some synthesised events carry no time at all.
        if (input->timestamp() != 0)
            m_lastInput = input->timestamp();
        return m_protected.contains(watched) && drops(input);
    }
    default:
        return false;
    }
}

} // namespace Toolkit
