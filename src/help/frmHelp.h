#pragma once

#include "toolkit/Screen.h"

#include <QFont>
#include <QImage>
#include <QStringList>
#include <QTransform>

#include <vector>

class QPushButton;

namespace Toolkit {
class Chooser;
class Timer;
} // namespace Toolkit
namespace Help {
class KeptSurface;
}

// The help window: the explanation text of Data/Help.txt rises one pixel per 100 ms tick over a
// blue gradient, each line centred and coloured by its height. When the last line has gone the
// text starts again from below, and from then on "Sluiten" closes the window. Each window has its
// own copy of the text and its own scroller; several may be open at once, all at the same place.
//
// Drawing is double-buffered: the gradient is drawn once per pass into picBackBuffer, each frame
// is composed on picBuffer from a block copy of it, and the finished frame reaches the visible
// picEinde in one more block copy.
class frmHelp : public Toolkit::Screen
{
    Q_OBJECT
public:
    // An `owner` (the exercise screen) keeps the window above it.
    explicit frmHelp(QWidget *owner = nullptr);

    // Opens one more help window and shows it. Null when the help text could not be read: the
    // error has been reported and the window is gone.
    static frmHelp *openNew(QWidget *owner = nullptr);
    // Opens a help window beside `owner` without taking the keys from it, or closes the one it
    // opened so before: the help key of a child who plays by keys.
    static void toggleBeside(QWidget *owner);
    // Closes every open help window, as its own button would.
    static void closeAll();
    static QList<frmHelp *> openWindows();

    const QStringList &Regels() const { return m_regels; }
    int AantalRegels() const { return int(m_regels.size()); }
    int Verschuiving() const { return m_verschuiving; }
    Toolkit::Timer *tmrVeld() const { return m_tmrVeld; }
    QPushButton *cmdEinde() const { return m_cmdEinde; }
    // What picEinde shows, and the gradient on picBackBuffer, in device pixels.
    const QImage &shownFrame() const;
    const QImage &background() const { return m_picBackBuffer; }

protected:
    void Load() override;
    // Closed by the window manager: as the button does.
    void closeRequested() override;

private:
    void runLoad();
    void TekenAchtergrond();
    void tmrVeld_Timer();
    void cmdEinde_Click();
    void restart();
    bool ensureBuffers();
    qreal textWidth(int index);

    Help::KeptSurface *m_picEinde;
    QPushButton *m_cmdEinde;
    Toolkit::Timer *m_tmrVeld;
    Toolkit::Chooser *m_chooser;
    const QWidget *m_beside = nullptr; // the window whose help key opened this one

    QImage m_picBuffer;
    QImage m_picBackBuffer;
    // From the scroller's 96 dpi pixels to the buffers' device pixels.
    QTransform m_toDevice;

    QFont m_font;
    qreal m_ascent = 0;
    int m_textHeight = 0;

    QStringList m_regels;
    std::vector<qreal> m_widths; // per line, measured when it is first drawn; negative until then
    int m_verschuiving = 0;
};
