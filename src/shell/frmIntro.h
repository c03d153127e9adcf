#pragma once

#include "toolkit/Screen.h"

namespace Toolkit {
class Label;
class Picture;
class Timer;
} // namespace Toolkit

// The first screen: name, logo and version for three seconds; then its timer runs the start
// sequence that leads to the menu.
class frmIntro : public Toolkit::Screen
{
    Q_OBJECT
public:
    frmIntro();

    void Timer1_Timer();

    QWidget *FrameIntro;
    Toolkit::Picture *imgOrvelt;
    Toolkit::Label *Label1;
    Toolkit::Label *Label2;
    Toolkit::Label *lblVersion;
    Toolkit::Label *lblIntro3;
    Toolkit::Label *lblDank;
    Toolkit::Timer *Timer1;

protected:
    void paintBackground(QPainter &painter) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What the start sequence needs, made ready while the intro stands: the audio stream with its
    // SoundFont, the menu's pictures and the menu itself, not yet loaded. The tick then only
    // starts the music and shows the menu.
    void prepareStart();
    // What the intro's own window could do without: Qt's Dutch texts and the program's icon.
    void finishStart();

    bool m_preparing = false;
    bool m_started = false; // the tick has come: nothing more is prepared
};
