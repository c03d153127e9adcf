#include "TitleMarquee.h"

#include "toolkit/Screen.h"
#include "toolkit/Timer.h"

#include <QEvent>

TitleMarquee::TitleMarquee(Toolkit::Screen &screen, QString caption)
    : QObject(&screen), m_screen(screen), m_caption(std::move(caption))
{
    tmrTitel = screen.addTimer(QStringLiteral("tmrTitel"), 600, true);
    connect(tmrTitel, &Toolkit::Timer::tick, this, &TitleMarquee::tmrTitel_Timer);
    screen.installEventFilter(this);
}

bool TitleMarquee::eventFilter(QObject *watched, QEvent *event)
{
    // Only the program's own hiding counts: a minimised window's title still shows in the task
    // bar. A screen is loaded before it is first shown, so letting go never starts it early.
    if (watched == &m_screen && (event->type() == QEvent::Hide || event->type() == QEvent::Show)
        && !event->spontaneous() && m_screen.isLoaded())
        tmrTitel->setHeld(event->type() == QEvent::Hide);
    return QObject::eventFilter(watched, event);
}

void TitleMarquee::setUp()
{
    marquee.setUp(m_caption);
}

void TitleMarquee::tmrTitel_Timer()
{
    m_screen.setCaption(marquee.tick());
}
