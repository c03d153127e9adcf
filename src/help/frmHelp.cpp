#include "frmHelp.h"

#include "KeptSurface.h"
#include "logic/HelpText.h"
#include "logic/Scroll.h"

#include "toolkit/Application.h"
#include "toolkit/Chooser.h"
#include "toolkit/Timer.h"
#include "toolkit/core/Error.h"
#include "toolkit/core/Folders.h"
#include "toolkit/core/Twips.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <cmath>

namespace {

Toolkit::ScreenDesign helpDesign()
{
    Toolkit::ScreenDesign design;
    design.name = QStringLiteral("frmHelp");
    design.caption = QStringLiteral("   UITLEG  BIJ  TUMBELO");
    design.twips = QSize(8415, 4920);
    design.back = QColor(224, 224, 224);
    design.kind = Toolkit::WindowKind::Fixed;
    // A tool window: a title bar without buttons, and no place in the taskbar.
    design.flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    return design;
}

constexpr int placeLeftTwips = 3000;
constexpr int placeTopTwips = 2400;

} // namespace

frmHelp::frmHelp(QWidget *owner) : Toolkit::Screen(helpDesign(), owner)
{
    using Toolkit::Style;
    m_picEinde = place<Help::KeptSurface>(QStringLiteral("picEinde"),
                                          {0, 0, Help::frameWidthTwips, Help::frameHeightTwips});
    m_picEinde->setAccessibleName(QStringLiteral("uitleg"));
    m_cmdEinde = place<QPushButton>(QStringLiteral("cmdEinde"), {3720, 4320, 1215, 495},
                                    Style().setText(QStringLiteral("Sluiten"))
                                            .setFont(Toolkit::arial(15.75))
                                            .face(0, 255, 255)
                                            .hidden());
    m_tmrVeld = addTimer(QStringLiteral("tmrVeld"), 0, false);

    // picBuffer's font: Arial 12 bold, in the scroller's 96 dpi pixels.
    m_font = Toolkit::arial(12, true).at(1.0);
    const QFontMetricsF metrics(m_font);
    m_ascent = metrics.ascent();
    m_textHeight = int(std::ceil(metrics.height()));

    connect(m_tmrVeld, &Toolkit::Timer::tick, this, &frmHelp::tmrVeld_Timer);
    connect(m_cmdEinde, &QPushButton::clicked, this, &frmHelp::cmdEinde_Click);

    // "Sluiten" by keys once it shows; Escape and the help key close the window at any time.
    m_chooser = new Toolkit::Chooser(*this);
    m_chooser->setChoices({Toolkit::Chooser::control(m_cmdEinde)});
    m_chooser->onEscape([this] { cmdEinde_Click(); });
    m_chooser->onHelp([this] { cmdEinde_Click(); });
}

void frmHelp::toggleBeside(QWidget *owner)
{
    for (frmHelp *help : openWindows()) {
        if (help->m_beside == owner) {
            help->cmdEinde_Click();
            return;
        }
    }
    auto *help = new frmHelp(owner);
    help->m_beside = owner;
    help->setAttribute(Qt::WA_ShowWithoutActivating);
    help->Show();
    // Where the window system activates every new window anyway, the keys go back at once.
    owner->window()->activateWindow();
}

frmHelp *frmHelp::openNew(QWidget *owner)
{
    auto *help = new frmHelp(owner);
    help->Show();
    return help->isUnloaded() ? nullptr : help;
}

void frmHelp::closeAll()
{
    for (frmHelp *help : openWindows())
        help->cmdEinde_Click();
}

QList<frmHelp *> frmHelp::openWindows()
{
    QList<frmHelp *> windows;
    for (Toolkit::Screen *screen : Toolkit::Screen::loadedScreens()) {
        if (auto *help = qobject_cast<frmHelp *>(screen))
            windows.append(help);
    }
    return windows;
}

const QImage &frmHelp::shownFrame() const
{
    return m_picEinde->kept();
}

void frmHelp::Load()
{
    try {
        runLoad();
    } catch (const Toolkit::Error &error) {
        // Without its text the window has nothing to show; the exercise behind it goes on.
        Toolkit::reportError(error, parentWidget());
        Unload();
    }
}

// The set-up, run when the window is first shown and again at every restart. A help text that
// cannot be read stops it at the reading, with an exception, after the window was placed and
// the buffer cleared.
void frmHelp::runLoad()
{
    // The window's place, on the screen that holds the desktop's origin.
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QPoint origin = primary ? primary->geometry().topLeft() : QPoint();
    move(origin
         + QPoint(Toolkit::Twips::toPixels(placeLeftTwips, scale()),
                  Toolkit::Twips::toPixels(placeTopTwips, scale())));

    // The buffers, sized to the window; picBuffer cleared to its black back colour.
    ensureBuffers();
    m_picBuffer.fill(Qt::black);

    // The text; an earlier pass's lines are replaced.
    m_regels = Help::readHelpText(Mappen::help());
    m_widths.assign(m_regels.size(), -1.0);

    // The text block starts just below the bottom edge.
    m_verschuiving = Help::frameHeight;

    // The gradient, into the back buffer that every tick lays under the lines.
    TekenAchtergrond();

    // One step every 100 ms.
    m_tmrVeld->setInterval(100);
    m_tmrVeld->setEnabled(true);

    // The restart that follows the end of a pass shows the button again.
    m_cmdEinde->hide();
}

// Sizes the buffers to picEinde in device pixels; true when they were made anew, so that the
// background has to be drawn again.
bool frmHelp::ensureBuffers()
{
    const QSize size = (QSizeF(m_picEinde->size()) * devicePixelRatioF()).toSize();
    if (m_picBuffer.size() == size && !size.isEmpty())
        return false;
    const QSize made = size.expandedTo(QSize(1, 1));
    m_picBuffer = QImage(made, QImage::Format_RGB32);
    m_picBuffer.fill(Qt::black);
    m_picBackBuffer = QImage(made, QImage::Format_RGB32);
    m_picBackBuffer.fill(Qt::black);
    m_toDevice = QTransform::fromScale(made.width() / double(Help::frameWidth),
                                       made.height() / double(Help::frameHeight));
    return true;
}

// The gradient, drawn in twips: bands 6 twips high, 5 apart, blue falling from 255 at the top to
// 0 at the bottom. Fifteen twips to a pixel melt them into a smooth gradient.
void frmHelp::TekenAchtergrond()
{
    QPainter painter(&m_picBackBuffer);
    painter.setTransform(QTransform::fromScale(1.0 / Help::twipsPerPixel, 1.0 / Help::twipsPerPixel)
                         * m_toDevice);
    const int width = Help::frameWidthTwips;
    for (const Help::Band &band : Help::gradientBands(Help::frameHeightTwips)) {
        painter.fillRect(QRectF(QPointF(-1, band.y - 1), QPointF(width, band.y + 5)),
                         QColor(0, 0, band.blue));
    }
}

void frmHelp::tmrVeld_Timer()
{
    if (ensureBuffers()) // the window moved to a screen of another scale
        TekenAchtergrond();

    // The count read when the tick starts: a restart below does not change it.
    const int aantalRegels = AantalRegels();
    {
        QPainter painter(&m_picBuffer);
        // The background wipes the previous frame.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, m_picBackBuffer);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

        // The lines, each centred, coloured by its height, transparent behind. Lines outside
        // the frame would leave no mark, so only those inside are drawn.
        painter.setTransform(m_toDevice);
        painter.setFont(m_font);
        const Help::LineRange inside = Help::linesWithTopIn(
                aantalRegels, m_verschuiving, -m_textHeight - 2, Help::frameHeight + 2);
        for (int i = inside.first; i <= inside.last; ++i) {
            const int y = Help::lineTop(i, m_verschuiving);
            const Help::Rgb colour = Help::lineColour(y);
            painter.setPen(QColor(colour.red, colour.green, colour.blue));
            painter.drawText(
                    QPointF(Help::centredLeft(Help::frameWidth, textWidth(i - 1)), y + m_ascent),
                    m_regels.at(i - 1));
        }
    }
    // The last line has risen out of sight: start again from below.
    if (Help::restartDue(aantalRegels, m_verschuiving))
        restart();

    // The finished frame reaches the window in one block copy.
    m_picEinde->blockCopy(m_picBuffer);

    // One pixel higher at the next tick.
    --m_verschuiving;
}

void frmHelp::restart()
{
    m_tmrVeld->setEnabled(false);
    try {
        runLoad();
    } catch (const Toolkit::Error &error) {
        // The timer stays off, the last frame stands, and the button lets the child close it.
        Toolkit::logError(error);
    }
    m_cmdEinde->show();
}

qreal frmHelp::textWidth(int index)
{
    qreal &width = m_widths[size_t(index)];
    if (width < 0)
        width = QFontMetricsF(m_font).horizontalAdvance(m_regels.at(index));
    return width;
}

void frmHelp::cmdEinde_Click()
{
    m_tmrVeld->setEnabled(false);
    Unload();
}

void frmHelp::closeRequested()
{
    cmdEinde_Click();
}
