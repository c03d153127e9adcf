#pragma once

#include "toolkit/Screen.h"

class QPushButton;
class TitleMarquee;
class ToolStrip;

namespace Toolkit {
class Chooser;
class Label;
class Line;
class Picture;
} // namespace Toolkit

// The main menu: one for the whole run, hidden while an exercise or the info screen is in front.
class frmMenu : public Toolkit::Screen
{
    Q_OBJECT
public:
    frmMenu();
    ~frmMenu() override;

    // Reads the menu's pictures ahead, at the size they will be shown at, before the menu exists.
    static void prepare();

    Toolkit::Label *lblVraag2;
    Toolkit::Label *Label11;
    QPushButton *cmdOefening1;
    QPushButton *cmdOefening2;
    Toolkit::Picture *img01;
    Toolkit::Picture *img02;
    ToolStrip *strip;
    TitleMarquee *titel;
    Toolkit::Line *Line1;
    Toolkit::Line *Line2;
    // Keys 1 and 2 open the exercises, as their buttons do.
    Toolkit::Chooser *chooser;

    // Opens exercise 1 or 2 as its button does.
    void openOefening(int oefening);

protected:
    void cmdOefening1_Click();
    void cmdOefening2_Click();
    void imgInfo_Click();
    void imgSluiten_Click();

    void Load() override;
    void closeRequested() override { imgSluiten_Click(); }
    void paintBackground(QPainter &painter) override;

private:
    // Shows the new screen first, so a screen is always in front, then hides the menu.
    void openInFront(Toolkit::Screen *next);
    // For a screen that is left through its leaving() signal, as the exercises and the info
    // screen are: leaving it comes back here, to this same menu as it was left.
    template<class Next>
    void openComingBack(Next *next)
    {
        connect(next, &Next::leaving, this, &frmMenu::Show);
        openInFront(next);
    }
};
