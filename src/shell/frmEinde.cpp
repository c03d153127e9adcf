#include "frmEinde.h"

#include "Beurt.h"
#include "Gradient.h"
#include "furniture/Backdrop.h"
#include "media/Voorlezen.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/Klas.h"
#include "toolkit/Timer.h"
#include "toolkit/core/Algemeen.h"
#include "toolkit/core/Twips.h"

#include <QFontMetrics>

#include <utility>

using namespace Toolkit;

namespace {

const Font naamLetter = arial(20.25, true);

} // namespace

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
                                   .setFont(naamLetter)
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
    tmrUiterlijk = addTimer(QStringLiteral("tmrUiterlijk"), 5000, false);
    connect(Timer1, &Timer::tick, this, &frmEinde::Timer1_Timer);
    connect(tmrUiterlijk, &Timer::tick, this, &frmEinde::afsluiten);
}

void frmEinde::Load()
{
    m_naam = Algemeen::SpelerNaam.isEmpty() ? QStringLiteral("vriendje") : Algemeen::SpelerNaam;
    pasNaamIn();
    Backdrop::load(imgEinde, QStringLiteral("fruit2.gif"));
    Media::Voorlezen &voorlezen = Media::Voorlezen::instance();
    connect(&voorlezen, &Media::Voorlezen::uitgesproken, this, &frmEinde::spraakUit,
            Qt::UniqueConnection);
    voorlezen.zeg(QStringLiteral("Bedankt, ") + m_naam + QLatin1Char('!'));
}

void frmEinde::resizeEvent(QResizeEvent *event)
{
    Screen::resizeEvent(event);
    // The layout has put back the designed font.
    if (isLoaded())
        pasNaamIn();
}

void frmEinde::pasNaamIn()
{
    // Sized to its text, the label would run off the screen with a long name. The designed font
    // while the name fits the designed width, a smaller one down to half of it, and only then
    // is the name cut short. A screen reader reads the whole name.
    const int ruimte
            = Twips::toPixels(twipsOf(lblNaam), scale()).width() - 2 * lblNaam->margin() - 2;
    const QFont ontwerp = naamLetter.at(scale());
    QFont font = ontwerp;
    const int ontworpen = ontwerp.pixelSize();
    const auto past = [&](const QFont &f) {
        return QFontMetrics(f, lblNaam).horizontalAdvance(m_naam) <= ruimte;
    };
    for (int pixels = ontworpen; !past(font) && pixels > (ontworpen + 1) / 2;)
        font.setPixelSize(--pixels);
    lblNaam->setFont(font);
    // A smaller name stands on the line of "Bedankt,", not at the top of its box.
    const int lager
            = QFontMetrics(ontwerp, lblNaam).ascent() - QFontMetrics(font, lblNaam).ascent();
    lblNaam->setContentsMargins(0, lager, 0, 0);
    lblNaam->setText(QFontMetrics(font, lblNaam).elidedText(m_naam, Qt::ElideRight, ruimte));
    lblNaam->setAccessibleName(m_naam);
}

void frmEinde::paintBackground(QPainter &painter)
{
    paintMenuGradient(painter, scale());
}

void frmEinde::Timer1_Timer()
{
    Timer1->setEnabled(false);
    m_tijdOm = true;
    // The goodbye is heard to its end, however long the name or slow the machine.
    if (Media::Voorlezen::instance().spreekt())
        tmrUiterlijk->setEnabled(true);
    else
        afsluiten();
}

void frmEinde::spraakUit()
{
    if (m_tijdOm && !Media::Voorlezen::instance().spreekt())
        afsluiten();
}

void frmEinde::afsluiten()
{
    Timer1->setEnabled(false);
    tmrUiterlijk->setEnabled(false);
    if (std::exchange(m_afgesloten, true))
        return;
    // In the classroom the next child follows; the goodbye goes first.
    if (Klas::aan())
        Unload();
    Beurt::klaar();
}
