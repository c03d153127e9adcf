#pragma once

#include "toolkit/Chooser.h"
#include "toolkit/Design.h"

#include <QObject>

#include <vector>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace Toolkit {
class Screen;
}

// The settings panel of an exercise screen: frames of switches, hidden until the tool strip's
// imgInstellen opens them, in front of everything else on the screen. What opening and closing
// do to the series is the screen's; the panel only shows, hides and reports its clicks. Only the
// reading aloud is not the screen's: its switch belongs to the whole run, and the panel shows and
// sets it there. The switches start as the run's settings say; one the school locked is greyed,
// its tool tip saying so.
class SettingsPanel : public QObject
{
    Q_OBJECT
public:
    explicit SettingsPanel(Toolkit::Screen &screen);

    // Shows every frame in front of the rest of the screen; again while open changes nothing.
    void open();
    void close();

    QGroupBox *fraVoorlezen; // "voorlezen ?"
    QCheckBox *chkVoorlezen;
    QGroupBox *fraInstellen3; // "geluiden ?"
    QCheckBox *chkGeluid;
    QGroupBox *fraInstellen; // "oplossen binnen de tijd ? "
    QCheckBox *chkTijd;
    QPushButton *cmdInstellen; // "Sluiten"

    // The switches from the top down, then "Sluiten", as keys reach them.
    std::vector<Toolkit::Chooser::Choice> choices() const;

Q_SIGNALS:
    // What the screen itself answers.
    void timeLimitClicked();
    void closeClicked();

private:
    // A frame of the panel. Frames are added from the top of the screen down.
    QGroupBox *addFrame(const QString &name, const Toolkit::TwipsRect &twips,
                        const QString &caption);
    // A switch in a frame, checked at design.
    QCheckBox *addSwitch(QGroupBox *frame, const QString &name, const Toolkit::TwipsRect &twips,
                         const QString &caption);
    // chkVoorlezen as the run's reader has it.
    void showReading();

    Toolkit::Screen &m_screen;
    std::vector<QGroupBox *> m_frames;
};
