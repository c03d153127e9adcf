#pragma once

#include "toolkit/Chooser.h"

#include <QObject>

#include <array>
#include <vector>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace Toolkit {
class Picture;
class PointerRest;
class Screen;
class Shape;
} // namespace Toolkit

// The strip of icons in a screen's lower left corner, with the music chooser that one of them
// opens. The menu and the exercise screens carry it with small differences of place and icons.
class ToolStrip : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Menu, Exercise };

    ToolStrip(Toolkit::Screen &screen, Kind kind);

    Toolkit::Shape *shp1;
    Toolkit::Picture *imgInfo = nullptr; // menu only
    Toolkit::Picture *imgMuziek;
    Toolkit::Picture *imgMuziek2;
    Toolkit::Picture *imgHelp = nullptr; // exercise screens only
    Toolkit::Picture *imgInstellen = nullptr; // exercise screens only
    Toolkit::Picture *imgSluiten;
    QGroupBox *fraMuziek;
    std::array<QRadioButton *, 7> optMuziek;
    QPushButton *cmdMuziekKeuze;

    // The icons, left to right, as keys reach them.
    std::vector<Toolkit::Chooser::Choice> choices() const;
    // The music chooser's tunes and O.K., for a chooser's layer over fraMuziek.
    std::vector<Toolkit::Chooser::Choice> tuneChoices() const;
    // Declares the strip and its music chooser to a screen's chooser, after the screen's own
    // choices.
    void declareTo(Toolkit::Chooser &chooser, std::vector<Toolkit::Chooser::Choice> before);

Q_SIGNALS:
    // What the screen itself answers.
    void infoClicked();
    void helpClicked();
    void settingsClicked();
    void closeClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::vector<Toolkit::Picture *> icons() const;
    void fitCaption();
    void imgMuziek_Click();
    void imgMuziek2_Click();
    void optMuziek_Click(int index);
    void cmdMuziekKeuze_Click();
};
