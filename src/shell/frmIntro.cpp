#include "frmIntro.h"

#include "Beurt.h"

#include "frmMenu.h"
#include "media/Muziek.h"
#include "media/Voorlezen.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Timer.h"
#include "toolkit/core/Algemeen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <QScreen>
#include <QTimer>

using namespace Toolkit;

// Off unless asked for (QT_LOGGING_RULES="tumbelo.start.debug=true"): the start-up benchmark
// times the start sequence against the windows it sees appear.
Q_LOGGING_CATEGORY(lcStart, "tumbelo.start", QtInfoMsg)

frmIntro::frmIntro()
    : Screen({QStringLiteral("frmIntro"), QString(), QSize(6210, 5325), QColor(224, 224, 224),
              WindowKind::Fixed,
              // No title bar, no control box, not in the task bar.
              Qt::Tool | Qt::FramelessWindowHint})
{
    FrameIntro = place<QWidget>(QStringLiteral("FrameIntro"), {240, 120, 5760, 5010},
                                Style().face(224, 224, 224));
    imgOrvelt = place<Picture>(
            QStringLiteral("imgOrvelt"), {120, 240, 3255, 2175},
            Style().withPicture(QStringLiteral(":/beeld/orvelt.png")).tip(QString()), FrameIntro);
    imgOrvelt->setAccessibleName(QStringLiteral("ORVELT"));
    const Style name
            = Style().setFont(arial(32.25, true)).colour(255, 0, 0).centred().sizedToText();
    Label1 = place<Label>(QStringLiteral("Label1"), {3840, 240, 1410, 765},
                          Style(name).setText(QStringLiteral("Tum")), FrameIntro);
    Label2 = place<Label>(QStringLiteral("Label2"), {3840, 960, 1440, 765},
                          Style(name).setText(QStringLiteral("belo")), FrameIntro);
    lblVersion = place<Label>(QStringLiteral("lblVersion"), {3840, 2160, 1125, 285},
                              Style().setText(QStringLiteral("Versie 1.0"))
                                      .setFont(arial(12, true))
                                      .colour(0, 0, 255)
                                      .centred()
                                      .sizedToText(),
                              FrameIntro);
    lblIntro3 = place<Label>(
            QStringLiteral("lblIntro3"), {360, 3480, 5055, 615},
            Style().setText(QStringLiteral("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP "
                                           "\"INFO ORVELT\" VOOR MEER UITLEG."))
                    .setFont(arial(9.75, true))
                    .colour(0, 0, 255)
                    .centred()
                    .wrapping(),
            FrameIntro);
    lblDank = place<Label>(
            QStringLiteral("lblDank"), {840, 4200, 4215, 375},
            Style().setText(QStringLiteral("Met dank aan : All Internet Community - ..."))
                    .setFont(arial(9.75, true))
                    .colour(255, 0, 0),
            FrameIntro);

    area()->installEventFilter(this);

    Timer1 = addTimer(QStringLiteral("Timer1"), 3000, true);
    connect(Timer1, &Timer::tick, this, &frmIntro::Timer1_Timer);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmIntro::paintBackground(QPainter &painter)
{
    // A fixed dialog border, raised, drawn since the window manager draws none on a window
    // without a title bar. Inside it the screen's own ground shows.
    const QRect edge = rect().translated(-designOrigin());
    const auto ring = [&](int inset, const QColor &lit, const QColor &shadow) {
        const QRect r = edge.adjusted(inset, inset, -inset, -inset);
        painter.setPen(lit);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(shadow);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    ring(0, QColor(240, 240, 240), QColor(64, 64, 64));
    ring(1, QColor(255, 255, 255), QColor(128, 128, 128));
}

bool frmIntro::eventFilter(QObject *watched, QEvent *event)
{
    // Started once the intro is being painted, so that its first picture comes first.
    if (watched == area() && event->type() == QEvent::Paint && !m_preparing) {
        m_preparing = true;
        area()->removeEventFilter(this);
        QTimer::singleShot(0, this, &frmIntro::prepareStart);
    }
    return Screen::eventFilter(watched, event);
}

void frmIntro::prepareStart()
{
    if (m_started)
        return;
    finishStart();
    // The stream, the SoundFont and the pictures are read on helper threads.
    Muziek::prepare();
    frmMenu::prepare();
    qCDebug(lcStart, "preparing");
    // The menu itself is made on this thread, in steps, each short enough that the intro
    // repaints in between if asked to. Its Load and its timers wait for the tick.
    QTimer::singleShot(0, this, [this] {
        if (m_started || Toolkit::sharedIfMade<frmMenu>())
            return;
        Toolkit::shared<frmMenu>();
        QTimer::singleShot(0, this, [this] {
            if (frmMenu *menu = Toolkit::sharedIfMade<frmMenu>(); menu && !m_started)
                menu->prepareShow();
            qCDebug(lcStart, "menu made");
        });
    });
}

void frmIntro::finishStart()
{
    // Qt's own texts in Dutch are first needed by the name prompt, after the tick; the icon by
    // the menu.
    Toolkit::loadQtTranslations();
    if (auto *app = qobject_cast<Toolkit::Application *>(QCoreApplication::instance()))
        app->setProgramIcon();
}

void frmIntro::Timer1_Timer()
{
    // The sequence runs once; the timer must not start it again while the name prompt waits.
    Timer1->setEnabled(false);
    m_started = true;
    qCDebug(lcStart, "intro tick");
    finishStart(); // in case the intro was never painted

    // Whether espeak-ng and its voice are there is known long before the first exercise.
    Media::Voorlezen::instance();
    Toolkit::shared<frmMuziek>().ensureLoaded(); // its Load runs the music's start-up sequence
    Muziek::MuziekStart();
    // Halted and started again; with the music set off that would be a start and a halt, and a
    // moment of the tune heard.
    if (Algemeen::Configuratie.muziek) {
        Muziek::MuziekAanUit();
        Muziek::MuziekAanUit();
    }

    frmMenu &menu = Toolkit::shared<frmMenu>();
    menu.Show();
    qCDebug(lcStart, "menu shown");
    // The maximised menu covers the intro from here on; it is unloaded once the name is known,
    // and until then needs no window.
    HideForGood();
    Beurt::vraagNaam(menu);
    Unload();
}
