#include "Chooser.h"

#include "FeedbackGuard.h"
#include "FocusRing.h"
#include "Screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

namespace Toolkit {

Chooser::Chooser(Screen &screen, FeedbackGuard *guard)
    : QObject(&screen), m_screen(screen), m_guard(guard)
{
    // Keys and the mouse reach choosing before any control takes them.
    QCoreApplication::instance()->installEventFilter(this);
    m_pointerAtArrow = QCursor::pos();
}

void Chooser::setChoices(std::vector<Choice> choices)
{
    m_choices = std::move(choices);
    m_ringChoice = 0;
}

void Chooser::useGrid(int columns)
{
    m_columns = columns;
    if (m_ring)
        return;
    m_ring = m_screen.place<FocusRing>(QStringLiteral("focusRing"), {}, Style().hidden());
    connect(qApp, &QApplication::focusChanged, this, &Chooser::refresh);
}

bool Chooser::eventFilter(QObject *watched, QEvent *event)
{
    // The guard notes the time of every input event first, so that it knows the answer's own
    // time when the handler that judges it runs; and what it refuses goes no further.
    if (m_guard && m_guard->inspect(watched, event))
        return true;

    // Every event of the program passes here; all but keys and the mouse go straight on.
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::MouseButtonPress && type != QEvent::MouseMove)
        || m_screen.isUnloaded())
        return false;
    const auto *widget = qobject_cast<const QWidget *>(watched);

    if (type == QEvent::KeyPress) {
        const auto &key = *static_cast<const QKeyEvent *>(event);
        if (!widget || !isOwnWindow(widget))
            return false;
        // A held key, or one pressed while the answer's sound played, would skip its feedback:
        // on this screen, and on the "EINDE !" box it puts up after the last answer.
        if (m_guard && m_guard->drops(&key))
            return true;
        return widget->window() == &m_screen && handleKey(key);
    }

    if (!m_ring)
        return false;
    // Every mouse event of the screen passes its QWindow before it reaches a control.
    if (watched != m_screen.windowHandle() && !(widget && widget->window() == &m_screen))
        return false;
    // A move where the pointer already stood is no move of the child's.
    const QPointF position = static_cast<const QMouseEvent *>(event)->globalPosition();
    if (type == QEvent::MouseMove && position.toPoint() == m_pointerAtArrow)
        return false;
    m_mouseInUse = true;
    refresh();
    return false;
}

bool Chooser::isOwnWindow(const QWidget *widget) const
{
    // The screen's own controls, and the windows it opened (message boxes, help).
    for (const QWidget *window = widget->window(); window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        if (window == &m_screen)
            return true;
    }
    return false;
}

bool Chooser::handleKey(const QKeyEvent &key)
{
    // Shift is allowed: some keyboards give their digits only with it. A held key chooses once,
    // not once more with every repeat.
    if ((key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        || key.isAutoRepeat())
        return false;
    const int k = key.key();
    if (k >= Qt::Key_1 && k < Qt::Key_1 + int(m_choices.size()) && k <= Qt::Key_9) {
        // Whether or not the ring shows; whoever takes the choice decides whether it counts.
        Q_EMIT chosen(k - Qt::Key_1);
        return true;
    }
    if (m_ring) {
        switch (k) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            moveRing(k);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            for (QAbstractButton *button : m_pressFirst) {
                if (button->isVisible() && button->isEnabled()) {
                    button->click();
                    return true;
                }
            }
            if (ringShows()) // never a choice the child cannot see pointed at
                Q_EMIT chosen(m_ringChoice);
            return true;
        default:
            break;
        }
    }
    if (const auto action = m_keys.find(k); action != m_keys.end()) {
        action->second();
        return true;
    }
    return false;
}

void Chooser::moveRing(int key)
{
    const bool ringWasShown = ringShows();
    m_mouseInUse = false;
    m_pointerAtArrow = QCursor::pos();
    if (!m_open() || m_choices.empty())
        return;
    // The first arrow after the mouse only brings the ring back, where the focus stands.
    if (ringWasShown) {
        // The choices stand in rows of m_columns, in reading order; an arrow at the edge stays.
        const int count = int(m_choices.size());
        const int column = m_ringChoice % m_columns;
        int next = m_ringChoice;
        switch (key) {
        case Qt::Key_Left:
            next = column > 0 ? m_ringChoice - 1 : m_ringChoice;
            break;
        case Qt::Key_Right:
            next = column < m_columns - 1 ? m_ringChoice + 1 : m_ringChoice;
            break;
        case Qt::Key_Up:
            next = m_ringChoice - m_columns;
            break;
        case Qt::Key_Down:
            next = m_ringChoice + m_columns;
            break;
        }
        if (next >= 0 && next < count)
            m_ringChoice = next;
    }
    const Choice &choice = m_choices[size_t(m_ringChoice)];
    choice.focus->setFocus(Qt::OtherFocusReason);
    refresh();
    Q_EMIT pointedAt(m_ringChoice, choice.name);
}

void Chooser::focusFirst()
{
    m_ringChoice = 0;
    if (m_choices.empty())
        return;
    m_choices.front().focus->setFocus(Qt::OtherFocusReason);
    refresh();
}

bool Chooser::ringShows() const
{
    return !m_mouseInUse && !m_choices.empty() && m_open()
           && QApplication::focusWidget() == m_choices[size_t(m_ringChoice)].focus;
}

void Chooser::refresh()
{
    if (!m_ring)
        return;
    if (ringShows())
        m_ring->surround(m_screen, m_choices[size_t(m_ringChoice)].marked);
    else
        m_ring->hide();
}

} // namespace Toolkit
