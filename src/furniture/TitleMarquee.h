#pragma once

#include "furniture/logic/Marquee.h"

#include <QObject>

namespace Toolkit {
class Screen;
class Timer;
} // namespace Toolkit

// Scrolls a screen's title bar every 600 ms, from the screen's load until it is unloaded; while
// the screen is hidden it waits, since nobody sees the title of a hidden window.
class TitleMarquee : public QObject
{
    Q_OBJECT
public:
    TitleMarquee(Toolkit::Screen &screen, QString caption);

    // The marquee's part of the set-up: starts again from 30 blanks and the designed caption.
    void setUp();
    void tmrTitel_Timer();

    Toolkit::Timer *tmrTitel;
    Marquee marquee;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Toolkit::Screen &m_screen;
    QString m_caption;
};
