#pragma once

#include "toolkit/Screen.h"

namespace Toolkit {
class Label;
class Picture;
class Timer;
} // namespace Toolkit

// Says goodbye to the child by name; 3.5 s after it is loaded the program ends, or once
// "Bedankt, NAAM!" has been heard when that takes longer, though never more than 5 s longer.
class frmEinde : public Toolkit::Screen
{
    Q_OBJECT
public:
    frmEinde();

    void Timer1_Timer();

    Toolkit::Picture *imgEinde;
    Toolkit::Label *Label2;
    Toolkit::Label *lblNaam;
    Toolkit::Label *Label1;
    Toolkit::Timer *Timer1;
    // Runs from Timer1's tick while the goodbye is still being said: what speech may add at
    // most, so that a synthesiser or a sound card that hangs cannot keep the program open.
    Toolkit::Timer *tmrUiterlijk;

protected:
    void Load() override;
    void paintBackground(QPainter &painter) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void spraakUit();
    void afsluiten();
    // The name in lblNaam's designed width, as the scale has it now.
    void pasNaamIn();

    QString m_naam;
    bool m_tijdOm = false;
    bool m_afgesloten = false;
};
