#pragma once

#include "toolkit/Screen.h"

namespace Toolkit {
class Label;
class Picture;
class Timer;
} // namespace Toolkit

// Says goodbye to the child by name; 3.5 s after it is loaded the program ends.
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

protected:
    void Load() override;
    void paintBackground(QPainter &painter) override;
};
