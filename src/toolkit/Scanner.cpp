#include "Scanner.h"

#include "Timer.h"

#include <QKeyEvent>

namespace Toolkit {

namespace {

// How often a step that waits for the speech looks again: a child hears no gap this short.
constexpr int SpeechPollMs = 50;

// X servers count in 32 bits and wrap after 49 days: compare times by their difference.
quint32 between(quint64 from, quint64 to)
{
    return quint32(to - from);
}

} // namespace

Scanner::Scanner(Row row, Timer *step, QObject *parent)
    : QObject(parent), m_row(std::move(row)), m_timer(step)
{
    connect(step, &Timer::tick, this, &Scanner::tick);
    step->setEnabled(false);
}

void Scanner::setWay(Scanning way, int stepMs)
{
    m_way = way;
    m_stepMs = stepMs;
    m_seen.clear();
    m_lit = 0;
    m_resting = false;
    m_waiting = false;
    m_downKey = 0;
    m_counted = false;
    if (m_timer) {
        m_timer->setInterval(stepMs);
        m_timer->setEnabled(way == Scanning::OneSwitch);
    }
}

void Scanner::setQuirks(int bounceMs, int doublePressMs)
{
    m_bounceMs = bounceMs;
    m_doublePressMs = doublePressMs;
}

bool Scanner::takeKey(const QKeyEvent &key)
{
    const int k = key.key();
    if (m_way == Scanning::Off || (k != Qt::Key_Space && k != Qt::Key_Return && k != Qt::Key_Enter)
        || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    // A switch held down repeats: only its first going down and its last coming up count.
    if (key.isAutoRepeat())
        return k == m_downKey;
    if (key.type() == QEvent::KeyPress) {
        // Where nothing takes part (a layer with nothing scanned), the keys press as ever.
        if (m_row.controls().empty())
            return false;
        m_downKey = k;
        m_downAt = key.timestamp();
        return true;
    }
    // Coming up from a press that was not taken here: the keys' own or one the guard dropped.
    if (key.type() != QEvent::KeyRelease || k != m_downKey)
        return false;
    m_downKey = 0;
    // An event without a time (made up by a program, not by a person) is not judged by it.
    const quint64 upAt = key.timestamp();
    const bool timed = m_downAt != 0 && upAt != 0;
    if (timed && between(m_downAt, upAt) < quint32(m_bounceMs))
        return true;
    // A hand that shakes presses the same switch again; the other switch is another press.
    if (timed && m_counted && k == m_countedKey
        && between(m_countedAt, m_downAt) < quint32(m_doublePressMs))
        return true;
    m_counted = true;
    m_countedKey = k;
    m_countedAt = m_downAt;
    pressed(k);
    return true;
}

void Scanner::pressed(int key)
{
    if (m_way == Scanning::TwoSwitches && key == Qt::Key_Space) {
        if (m_row.controls() != m_seen)
            begin();
        else
            stepOn();
        return;
    }
    // Choosing: after a rest, or in a row not lit yet, the press only begins it. A row of one
    // (OK, Starten, Volgende) has nothing else to hear again: its press chooses, rest or not.
    const int at = markedPlace();
    const bool onlyChoice = m_seen.size() == 1 && at == 0;
    if ((m_resting && !onlyChoice) || at < 0 || m_row.controls() != m_seen) {
        begin();
        moveNow();
        return;
    }
    QWidget *choice = m_seen[size_t(at)];
    m_lit = 0;
    moveNow();
    // Last: what is chosen may close the screen, and this with it.
    m_row.choose(choice);
}

bool Scanner::begin()
{
    m_seen = m_row.controls();
    m_lit = 0;
    m_resting = false;
    if (m_seen.empty())
        return false;
    m_row.light(m_seen.front(), true);
    m_lit = 1;
    return true;
}

void Scanner::stepOn()
{
    if (m_seen.empty())
        return;
    const int at = markedPlace();
    const int next = at < 0 ? 0 : (at + 1) % int(m_seen.size());
    m_row.light(m_seen[size_t(next)], true);
    ++m_lit;
}

void Scanner::rest()
{
    // Quiet, so that the speech does not go on for ever; the timer still watches for a new row.
    m_resting = true;
    m_row.light(m_seen.front(), false);
}

void Scanner::moveNow()
{
    // A full step after a press, whatever the clock had counted.
    if (m_way != Scanning::OneSwitch || !m_timer)
        return;
    m_waiting = false;
    m_timer->setInterval(m_stepMs);
    m_timer->setEnabled(true);
}

void Scanner::tick()
{
    if (m_way != Scanning::OneSwitch || !m_timer)
        return;
    // A child must hear the whole name before the ring moves on.
    if (m_speaking && m_speaking()) {
        if (!m_waiting)
            m_timer->setInterval(SpeechPollMs);
        m_waiting = true;
        return;
    }
    if (m_waiting) {
        m_waiting = false;
        m_timer->setInterval(m_stepMs);
    }
    if (m_row.controls() != m_seen) {
        begin();
        return;
    }
    if (m_resting || m_seen.empty())
        return;
    if (m_lit >= 2 * int(m_seen.size()))
        rest();
    else
        stepOn();
}

int Scanner::markedPlace() const
{
    const QWidget *marked = m_row.marked();
    for (size_t i = 0; i < m_seen.size(); ++i) {
        if (m_seen[i] == marked)
            return int(i);
    }
    return -1;
}

} // namespace Toolkit
