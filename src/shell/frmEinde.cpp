#include "frmEinde.h"

#include "Gradient.h"
#include "furniture/Backdrop.h"
#include "media/Voorlezen.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/Timer.h"
#include "toolkit/core/Algemeen.h"

using namespace Toolkit;

frmEinde::frmEinde()
    : Screen({QStringLiteral("frmEinde"), QStringLiteral("  TUMBELO"), QSize(15630, 10905)})
{
    imgEinde = place<Picture>(QStringLiteral("imgEinde"), {3240, 120, 5655, 5895});
    imgEinde->setAccessibleName(QStringLiteral("fruit"));
    Label2 = place<Label>(QStringLiteral("Label2"), {3960, 5760, 1815, 495},
                          Style().setText(QStringLiteral("Bedankt,"))
                                  .setFont(arial(20.25, true))
                                  .colour(0, 0, 192));
    lblNaam = place<Label>(QStringLiteral("lblNaam"), {5880, 5760, 1590, 480},
                           Style().setText(QStringLiteral("vriendje"))
                                   .setFont(arial(20.25, true))
                                   .colour(192, 0, 0)
                                   .centred()
                                   .sizedToText());
    Label1 = place<Label>(QStringLiteral("Label1"), {3960, 6360, 4815, 1455},
                          Style()
                                  // One phrase to a line, as the design's wrapping gives it
                                  // whatever the font's exact widths.
                                  .setText(QStringLiteral("Vond je het de moeite waard ?\n"
                                                          "Fijn zo !\n"
                                                          "Bedankt voor je moeite en ...\n"
                                                          "tot een volgende keer !"))
                                  .setFont(arial(15.75, true))
                                  .colour(0, 0, 192)
                                  .wrapping());
    Timer1 = addTimer(QStringLiteral("Timer1"), 3500, true);
    connect(Timer1, &Timer::tick, this, &frmEinde::Timer1_Timer);
}

void frmEinde::Load()
{
    lblNaam->setText(Algemeen::SpelerNaam.isEmpty() ? QStringLiteral("vriendje")
                                                    : Algemeen::SpelerNaam);
    Backdrop::load(imgEinde, QStringLiteral("fruit2.gif"));
    Media::Voorlezen::instance().zeg(QStringLiteral("Bedankt, ") + lblNaam->text()
                                     + QLatin1Char('!'));
}

void frmEinde::paintBackground(QPainter &painter)
{
    paintMenuGradient(painter, scale());
}

void frmEinde::Timer1_Timer()
{
    endProgram();
}
