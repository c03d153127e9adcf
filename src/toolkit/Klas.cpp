/*
 * Lets the teacher end the program in classroom mode, along two paths that meet in one yes/no
 * question. A filter on the whole application catches the key chord; a filter on a door picture
 * starts a timer at a left press, and each tick counts a step and fills a ring until the hold is
 * long enough. Both then call askToEnd, where a shared flag keeps a second question from opening
 * over the first. Outside the classroom neither filter is installed.
 */
#include "Klas.h"

#include "Application.h"
#include "Controls.h"
#include "Dialogs.h"
#include "Screen.h"
#include "Timer.h"
#include "core/Algemeen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <utility>

namespace Toolkit::Klas {

namespace {

// True while the question is up. Its dialog runs an event loop of its own, so keys and timer ticks
// can call askToEnd again before the first call returns.
bool asking = false;

// The ring that fills while the door is held: the teacher sees that holding on will do it.
class HoldRing : public QWidget
{
public:
    explicit HoldRing(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("deurRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    void setShare(double share)
    {
        m_share = share;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const int pen = std::max(3, width() / 10);
        const QRectF box = QRectF(rect()).adjusted(pen, pen, -pen, -pen);
        painter.setPen(QPen(QColor(255, 255, 255, 200), pen));
        painter.drawEllipse(box);
        painter.setPen(QPen(QColor(0, 0, 192), pen, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: 90 *
        // 16 starts at the top and the minus sign runs clockwise. A share of 0.5 gives -2880, half
        // the circle.
        painter.drawArc(box, 90 * 16, -int(m_share * 360 * 16));
    }

private:
    double m_share = 0;
};

class DoorHold : public QObject
{
public:
    DoorHold(Screen &screen, Picture *door)
        : QObject(door),
          m_screen(&screen),
          m_door(door),
          m_ring(new HoldRing(door)),
          m_timer(screen.addTimer(QStringLiteral("tmrDeurVast"), HoldStepMs, false))
    {
        connect(m_timer, &Timer::tick, this, &DoorHold::tick);
        door->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // Qt reports the second press of a quick pair as a double click, so a hold that begins
        // with it must count too.
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
                m_steps = 0;
                m_held = false;
                m_timer->setEnabled(true);
            }
            break;
        case QEvent::MouseButtonRelease:
            stop();
            // The teacher was asked: letting go does not also go through the door.
            if (std::exchange(m_held, false))
                return true;
            break;
        case QEvent::Hide:
            stop();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void tick()
    {
        ++m_steps;
        // Shown only once it is plainly held: a child's click never sees it.
        if (m_steps * HoldStepMs >= 500 && !m_ring->isVisible()) {
            m_ring->setGeometry(m_door->rect());
            m_ring->show();
            m_ring->raise();
        }
        // After 25 steps of 100 ms this is 2500 / 5000, a half-filled ring; step 50 reaches HoldMs
        // and asks.
        m_ring->setShare(double(m_steps * HoldStepMs) / HoldMs);
        if (m_steps * HoldStepMs < HoldMs)
            return;
        // Both come before the question, which returns only once answered: a running timer would
        // go on ticking behind it. stop() leaves m_held alone, so the later release still finds it
        // set.
        stop();
        m_held = true;
        askToEnd(m_screen);
    }

    void stop()
    {
        m_timer->setEnabled(false);
        m_ring->hide();
        m_steps = 0;
    }

    QPointer<Screen> m_screen;
    Picture *m_door;
    HoldRing *m_ring;
    Timer *m_timer;
    int m_steps = 0;
    bool m_held = false;
};

class TeacherChord : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !aan())
            return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() != Qt::Key_Q || mods != (Qt::ControlModifier | Qt::AltModifier))
            return false;
        // Repeats of a held chord are swallowed without asking again.
        if (!key->isAutoRepeat())
            askToEnd(QApplication::activeWindow());
        return true;
    }
};

} // namespace

bool aan()
{
    return Algemeen::Configuratie.klas;
}

void askToEnd(QWidget *over)
{
    if (std::exchange(asking, true))
        return;
    const bool stoppen
            = askYesNo(over, QStringLiteral("Tumbelo afsluiten?"), QStringLiteral("TUMBELO"));
    asking = false;
    if (stoppen)
        endProgram();
}

void watchTeacherChord()
{
    static QPointer<TeacherChord> chord;
    if (!aan() || chord)
        return;
    chord = new TeacherChord;
    chord->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(chord);
}

void holdToEnd(Screen &screen, Picture *door)
{
    if (aan())
        new DoorHold(screen, door);
}

} // namespace Toolkit::Klas
