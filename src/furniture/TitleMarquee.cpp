#include "TitleMarquee.h"

#include "toolkit/Screen.h"
#include "toolkit/Timer.h"

TitleMarquee::TitleMarquee(Toolkit::Screen &screen, QString caption)
    : QObject(&screen), m_screen(screen), m_caption(std::move(caption))
{
    tmrTitel = screen.addTimer(QStringLiteral("tmrTitel"), 600, true);
    connect(tmrTitel, &Toolkit::Timer::tick, this, &TitleMarquee::tmrTitel_Timer);
}

void TitleMarquee::setUp()
{
    marquee.setUp(m_caption);
}

void TitleMarquee::tmrTitel_Timer()
{
    m_screen.setCaption(marquee.tick());
}
