/*
 * Builds the menu and leads from it to the exercises, the info screen and the end. Keys and
 * switches go through the chooser, whose chosen signal clicks the matching button, so they end in
 * the same handlers as the mouse. Those handlers show a new screen and hide the menu; the new
 * screen's leaving() signal shows this same menu again. The pictures can be read ahead by the
 * static prepare(), before a menu exists, and are put in place by Load().
 */
#include "frmMenu.h"

#include "Gradient.h"
#include "exercises/screens/frmTumbelo1.h"
#include "exercises/screens/frmTumbelo2.h"
#include "frmEinde.h"
#include "frmGebruik.h"
#include "furniture/Backdrop.h"
#include "furniture/TitleMarquee.h"
#include "furniture/ToolStrip.h"
#include "toolkit/Chooser.h"
#include "toolkit/Controls.h"
#include "toolkit/core/Spreeknamen.h"

#include <QApplication>
#include <QPushButton>

using namespace Toolkit;

namespace {
// Shared by the constructor and prepare(): the pictures are read ahead at a size worked out from
// these same rectangles, so the places belong here and not in the constructor alone.
constexpr TwipsRect img01Place {5280, 0, 6600, 8415};
constexpr TwipsRect img02Place {-240, 2760, 5640, 4935};
} // namespace

frmMenu::frmMenu()
    : Screen({QStringLiteral("frmMenu"), QStringLiteral("  TUMBELO"), QSize(24285, 13740)})
{
    // The pictures lie behind everything else on the screen.
    img01 = place<Picture>(QStringLiteral("img01"), img01Place);
    img02 = place<Picture>(QStringLiteral("img02"), img02Place);
    img01->setAccessibleName(QStringLiteral("fruit"));
    img02->setAccessibleName(QStringLiteral("fruit"));

    lblVraag2 = place<Label>(QStringLiteral("lblVraag2"), {240, 240, 2865, 435},
                             Style().setText(QStringLiteral("Ken je het fruit ?"))
                                     .setFont(arial(18, true))
                                     .colour(0, 0, 128)
                                     .sizedToText());
    Label11 = place<Label>(
            QStringLiteral("Label11"), {240, 840, 4245, 1035},
            Style().setText(QStringLiteral("Kies een oefening door op een knop te klikken :"))
                    .setFont(arial(18, true))
                    .colour(192, 0, 0)
                    .wrapping());
    cmdOefening1 = place<QPushButton>(
            QStringLiteral("cmdOefening1"), {240, 1920, 2295, 855},
            Style().setText(QStringLiteral("oefening 1")).setFont(arial(21.75)).face(255, 255, 0));
    cmdOefening2 = place<QPushButton>(
            QStringLiteral("cmdOefening2"), {2760, 1920, 2295, 855},
            Style().setText(QStringLiteral("oefening 2")).setFont(arial(21.75)).face(0, 255, 0));
    strip = new ToolStrip(*this, ToolStrip::Kind::Menu);
    titel = new TitleMarquee(*this, design().caption);
    Line1 = place<Line>(QStringLiteral("Line1"), {0, 8400 - 15, 12000, 30},
                        Style().colour(255, 255, 255));
    Line2 = place<Line>(QStringLiteral("Line2"), {12000 - 15, 0, 30, 8400},
                        Style().colour(QApplication::palette().color(QPalette::Window)));

    // The two exercises are the menu's answers: 1 and 2 open them, as the arrows and Enter do.
    chooser = new Chooser(*this);
    // Answers count from 0 and the keys from 1: key 2 gives Key_2 - Key_1 = 1, which is
    // cmdOefening2.
    const auto oefening = [](int i, QPushButton *knop) {
        Chooser::Choice keuze = Chooser::answer(i, knop);
        // Chooser::answer() leaves the name empty, and an empty name is not spoken. It is looked
        // up each time the choice is pointed at by key.
        keuze.name = [knop] {
            return Spreeknamen::van(knop->objectName());
        };
        return keuze;
    };
    strip->declareTo(*chooser, {oefening(0, cmdOefening1), oefening(1, cmdOefening2)});
    // Both answers stand in one row of two, so Right goes from answer 0 to 1 and Left goes back.
    chooser->useGrid(2);
    connect(chooser, &Chooser::chosen, this,
            [this](int i) { (i == 0 ? cmdOefening1 : cmdOefening2)->click(); });

    connect(cmdOefening1, &QPushButton::clicked, this, &frmMenu::cmdOefening1_Click);
    connect(cmdOefening2, &QPushButton::clicked, this, &frmMenu::cmdOefening2_Click);
    connect(strip, &ToolStrip::infoClicked, this, &frmMenu::imgInfo_Click);
    connect(strip, &ToolStrip::closeClicked, this, &frmMenu::imgSluiten_Click);
}

// The chooser is a child of the screen and would otherwise go along with the other children.
// Deleting it first ends its application-wide event filter and its focusChanged connection; a
// deleted child leaves its parent's list, so it is not deleted twice.
frmMenu::~frmMenu()
{
    // Deleting the controls moves the focus on and sends events; nothing of this screen is left
    // to answer them.
    delete chooser;
}

void frmMenu::prepare()
{
    Backdrop::prepareMenu(maximisedPixels(img01Place), maximisedPixels(img02Place));
}

void frmMenu::Load()
{
    // Puts the focus on answer 0, cmdOefening1, without speaking its name.
    chooser->focusFirst();
    titel->setUp();
    Backdrop::setUpMenu(img01, img02);
}

void frmMenu::paintBackground(QPainter &painter)
{
    paintMenuGradient(painter, scale());
}

void frmMenu::openInFront(Screen *next)
{
    next->Show();
    // Hidden and not unloaded, since leaving() calls Show on this very object.
    Hide();
}

void frmMenu::cmdOefening1_Click()
{
    openComingBack(new frmTumbelo1);
}

void frmMenu::cmdOefening2_Click()
{
    openComingBack(new frmTumbelo2);
}

// Counts from 1, unlike the chooser's answers; other numbers do nothing.
void frmMenu::openOefening(int oefening)
{
    if (oefening == 1)
        cmdOefening1_Click();
    else if (oefening == 2)
        cmdOefening2_Click();
}

void frmMenu::imgInfo_Click()
{
    openComingBack(new frmGebruik);
}

// Closing the window ends here too, through closeRequested(). No leaving() is connected, as there
// is no menu to come back to.
void frmMenu::imgSluiten_Click()
{
    (new frmEinde)->Show();
    Unload();
}
