#pragma once

#include "furniture/logic/EyeModel.h"

#include <QObject>
#include <QPixmap>

#include <array>
#include <functional>
#include <optional>

namespace Toolkit {
class Picture;
class Screen;
class Timer;
} // namespace Toolkit

// The watching eyes inside an exercise screen's fraOgen: whites, lids and two pupils that follow
// the pointer across the whole screen, and a blink every three and a half seconds.
class Eyes : public QObject
{
    Q_OBJECT
public:
    Eyes(Toolkit::Screen &screen, QWidget *fraOgen);

    // The eyes' part of the screen's set-up.
    void setUp();

    void tmrOgen1_Timer();
    void tmrOgen2_Timer();

    // Where the pointer is, in desktop pixels, and the primary screen's place on the desktop,
    // read at each set-up.
    void setPointerForTests(std::function<QPoint()> pointer) { m_pointer = std::move(pointer); }
    void setPrimaryScreenForTests(std::function<QRect()> primary)
    {
        m_primaryScreen = std::move(primary);
    }

    Toolkit::Picture *Picture1;
    Toolkit::Picture *imgOgen;
    std::array<Toolkit::Picture *, 2> Pupil;
    std::array<QPixmap, 4> Image1; // the four lid pictures, wide open to closed
    Toolkit::Timer *tmrOgen1;
    Toolkit::Timer *tmrOgen2;
    EyeModel model;

private:
    Toolkit::Screen &m_screen;
    std::function<QPoint()> m_pointer;
    std::function<QRect()> m_primaryScreen;
    std::optional<QPoint> m_pointedAt; // where the pupils were last worked out for
};
