#include "Eyes.h"

#include "toolkit/Controls.h"
#include "toolkit/Screen.h"
#include "toolkit/Timer.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

using namespace Toolkit;

namespace {
constexpr QRect lidsPlace {0, 0, 1455, 735};
constexpr QSize pupilSize {375, 375};
} // namespace

Eyes::Eyes(Screen &screen, QWidget *fraOgen)
    : QObject(&screen),
      m_screen(screen),
      m_pointer([] { return QCursor::pos(); }),
      m_primaryScreen([] {
          const QScreen *primary = QGuiApplication::primaryScreen();
          return primary ? primary->geometry() : QRect(0, 0, 1, 1);
      })
{
    // Picture1 takes no clicks: the eyes are decoration only.
    Picture1 = screen.place<Picture>(
            QStringLiteral("Picture1"), lidsPlace,
            Style().face(255, 0, 0).withPicture(QStringLiteral(":/beeld/oogwit.png")), fraOgen);
    Picture1->setAutoFillBackground(true);
    Picture1->setEnabled(false);
    for (int i = 0; i < 4; ++i)
        Image1[i] = QPixmap(QStringLiteral(":/beeld/oogleden%1.png").arg(i));
    imgOgen = screen.place<Picture>(QStringLiteral("imgOgen"), lidsPlace, Style(), Picture1);
    imgOgen->setPicture(Image1[0]);
    // Made after the lids, so they stand in front of them.
    Pupil[0] = screen.place<Picture>(QStringLiteral("Pupil_0"), {120, 240, 375, 375},
                                     Style().withPicture(QStringLiteral(":/beeld/pupil.png")),
                                     Picture1);
    Pupil[1] = screen.place<Picture>(QStringLiteral("Pupil_1"), {840, 240, 375, 375},
                                     Style().withPicture(QStringLiteral(":/beeld/pupil.png")),
                                     Picture1);
    fraOgen->setAccessibleName(QStringLiteral("ogen"));
    Picture1->setAccessibleName(QStringLiteral("oogwit"));
    imgOgen->setAccessibleName(QStringLiteral("oogleden"));
    Pupil[0]->setAccessibleName(QStringLiteral("pupil"));
    Pupil[1]->setAccessibleName(QStringLiteral("pupil"));

    tmrOgen1 = screen.addTimer(QStringLiteral("tmrOgen1"), 100, true);
    tmrOgen2 = screen.addTimer(QStringLiteral("tmrOgen2"), 3000, true);
    connect(tmrOgen1, &Timer::tick, this, &Eyes::tmrOgen1_Timer);
    connect(tmrOgen2, &Timer::tick, this, &Eyes::tmrOgen2_Timer);
}

void Eyes::setUp()
{
    model.setUp(lidsPlace, pupilSize, m_primaryScreen());
    m_pointedAt.reset(); // the places may have changed with the screen
}

void Eyes::tmrOgen1_Timer()
{
    const QPoint at = m_pointer();
    // A pointer at rest leaves the pupils where they are: nothing to work out or move.
    if (m_pointedAt == at)
        return;
    m_pointedAt = at;
    for (int i = 0; i < 2; ++i) {
        const QPointF place = model.pupilAt(i, at.x(), at.y());
        // An unchanged place repaints nothing, so a still pointer costs next to nothing.
        m_screen.moveControl(Pupil[i], QRect(qRound(place.x()), qRound(place.y()),
                                             pupilSize.width(), pupilSize.height()));
    }
}

void Eyes::tmrOgen2_Timer()
{
    const EyeModel::Step step = model.blink();
    imgOgen->setPicture(Image1[step.picture]);
    tmrOgen2->setInterval(step.interval);
}
