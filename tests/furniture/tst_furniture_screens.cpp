// The furniture on real screens: tool strip and music chooser, settings panel, eyes, marquee,
// backdrop and help windows.
#include "exercises/screens/frmTumbelo1.h"
#include "exercises/screens/frmTumbelo2.h"
#include "furniture/Eyes.h"
#include "furniture/TitleMarquee.h"
#include "furniture/ToolStrip.h"
#include "help/frmHelp.h"
#include "media/Geluid.h"
#include "media/MediaPlayer.h"
#include "media/Muziek.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Timer.h"
#include "toolkit/core/Folders.h"
#include "toolkit/core/Random.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace Toolkit;
using Oefeningen::AntwoordToegelaten;

namespace {

// Plays nothing; remembers what it was told.
class PlayerLog : public Media::MediaPlayer
{
public:
    void setFileName(const QString &path) override { file = QFileInfo(path).fileName(); }
    void setPlayCount(int count) override { plays = count; }
    int playState() const override { return playing ? Playing : Stopped; }
    void play() override { playing = true; }
    void stop() override { playing = false; }

    QString file;
    int plays = 1;
    bool playing = false;
};

} // namespace

class TstFurnitureScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void everyLandscapeAndNoOther();
    void marqueeOnTheTitleBar();
    void eyesFollowAndBlinkWhileHidden();
    void pupilsAfterASetUpUnderAStillPointer();
    void musicChooser();
    void settingsPanelFreezesAndRestarts();
    void leavingClosesEveryHelpWindow();

private:
    template<class S>
    S *open()
    {
        auto *screen = new S;
        screen->Show();
        m_screen = screen;
        return screen;
    }

    PlayerLog m_player;
    QPointer<ExerciseScreen> m_screen;
    int m_menuShown = 0;
};

void TstFurnitureScreens::initTestCase()
{
    setApplicationFolder(QStringLiteral(TUMBELO_ASSETS_DIR));
    QDir::setCurrent(QStringLiteral(TUMBELO_ASSETS_DIR));
    Muziek::setPlayerForTests(&m_player);
    Geluid::setPlayerForTests([](const QByteArray &) {});
    setDialogAnswers({[](const QString &, const QString &) { return true; },
                      {},
                      [](const QString &text, const QString &) {
                          QFAIL(qPrintable(text));
                      }});
    ExerciseScreen::showMenu = [this] {
        ++m_menuShown;
    };
}

void TstFurnitureScreens::init()
{
    seedForTests(11);
    m_menuShown = 0;
}

void TstFurnitureScreens::cleanup()
{
    if (m_screen)
        m_screen->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstFurnitureScreens::everyLandscapeAndNoOther()
{
    frmTumbelo1 *screen = open<frmTumbelo1>();
    QMap<QString, int> seen;
    for (int i = 0; i < 150; ++i) {
        screen->cmdInstellen_Click(); // each closing of the settings re-runs the set-up
        seen[QFileInfo(screen->img01->pictureFile()).fileName()]++;
        QVERIFY(screen->img01->isVisibleTo(screen) && !screen->img02->isVisibleTo(screen));
    }
    QStringList expected;
    for (int n = 1; n <= 12; ++n)
        expected << QStringLiteral("landschap%1.jpg").arg(n);
    std::sort(expected.begin(), expected.end());
    QCOMPARE(seen.keys(), expected);

    screen->cmdStarten_Click(); // during a series the fruit picture stands there instead
    QVERIFY(!screen->img01->isVisibleTo(screen) && screen->img02->isVisibleTo(screen));
    QCOMPARE(QFileInfo(screen->img02->pictureFile()).fileName(), QStringLiteral("fruit.gif"));
}

void TstFurnitureScreens::marqueeOnTheTitleBar()
{
    frmTumbelo1 *screen = open<frmTumbelo1>();
    const QString caption = QStringLiteral("  TUMBELO  1");
    QCOMPARE(screen->caption(), caption);
    QCOMPARE(screen->titel->tmrTitel->interval(), 600);
    screen->titel->tmrTitel->fire();
    QCOMPARE(screen->caption(), QString(29, QLatin1Char(' ')) + caption + QLatin1Char(' '));
    for (int i = 1; i < 30; ++i)
        screen->titel->tmrTitel->fire();
    QCOMPARE(screen->caption(), caption + QString(30, QLatin1Char(' ')));

    screen->cmdInstellen_Click(); // the set-up starts the marquee again
    screen->titel->tmrTitel->fire();
    QCOMPARE(screen->caption(), QString(29, QLatin1Char(' ')) + caption + QLatin1Char(' '));
}

void TstFurnitureScreens::eyesFollowAndBlinkWhileHidden()
{
    frmTumbelo2 *screen = open<frmTumbelo2>();
    Eyes *eyes = screen->ogen;
    QVERIFY(!screen->fraOgen->isVisibleTo(screen)); // hidden until the first question
    QCOMPARE(screen->twipsOf(screen->fraOgen), QRect(5880, 120, 1455, 735)); // whole eyes

    eyes->pointer = [] {
        return QPoint(0, 0);
    };
    eyes->tmrOgen1->fire();
    QCOMPARE(screen->twipsOf(eyes->Pupil[0]).topLeft(), QPoint(93, 63)); // 92.5, 62.5 rounded
    QCOMPARE(screen->twipsOf(eyes->Pupil[1]).topLeft(), QPoint(760, 63));

    QList<int> pictures, intervals;
    for (int i = 0; i < 6; ++i) {
        eyes->tmrOgen2->fire();
        pictures << eyes->model.OogBeeld;
        intervals << eyes->tmrOgen2->interval();
        QCOMPARE(eyes->imgOgen->picture().cacheKey(),
                 eyes->Image1[eyes->model.OogBeeld].cacheKey());
    }
    QCOMPARE(pictures, (QList<int> {1, 2, 3, 2, 1, 0}));
    QCOMPARE(intervals, (QList<int> {100, 100, 100, 100, 100, 3000}));

    screen->cmdStarten_Click();
    QVERIFY(screen->fraOgen->isVisibleTo(screen));
}

void TstFurnitureScreens::pupilsAfterASetUpUnderAStillPointer()
{
    frmTumbelo1 *screen = open<frmTumbelo1>();
    Eyes *eyes = screen->ogen;
    QPoint at(960, 540);
    eyes->pointer = [&at] {
        return at;
    };
    eyes->tmrOgen1->fire();
    const QRect placed = screen->twipsOf(eyes->Pupil[0]);

    // A set-up works the places out afresh, though the pointer has not moved since.
    screen->moveControl(eyes->Pupil[0], QRect(120, 240, 375, 375));
    eyes->setUp();
    eyes->tmrOgen1->fire();
    QCOMPARE(screen->twipsOf(eyes->Pupil[0]), placed);

    at = QPoint(0, 0);
    eyes->tmrOgen1->fire();
    QCOMPARE(screen->twipsOf(eyes->Pupil[0]).topLeft(), QPoint(93, 63));
}

void TstFurnitureScreens::musicChooser()
{
    frmMuziek &host = Toolkit::shared<frmMuziek>();
    host.txtMuziek = QStringLiteral("7");
    frmTumbelo1 *screen = open<frmTumbelo1>();
    ToolStrip *strip = screen->strip;

    // O.K. before any choice plays the recorded code: 7 at first.
    strip->imgMuziek2_Click();
    QVERIFY(strip->fraMuziek->isVisibleTo(screen));
    QVERIFY(!strip->imgMuziek2->isEnabled()); // while the chooser is open
    strip->cmdMuziekKeuze_Click();
    QCOMPARE(m_player.file, QStringLiteral("pipeswed.mid"));
    QCOMPARE(m_player.plays, 20);
    QVERIFY(m_player.playing);
    QVERIFY(!strip->fraMuziek->isVisibleTo(screen));
    QVERIFY(strip->imgMuziek2->isEnabled());

    // The loudspeaker switches the music off; choosing a tune starts it again.
    strip->imgMuziek_Click();
    QVERIFY(!m_player.playing);
    strip->imgMuziek2_Click();
    QTest::mouseClick(strip->optMuziek[6], Qt::LeftButton, {}, QPoint(5, 5)); // "regendansje"
    QCOMPARE(host.txtMuziek, QStringLiteral("6"));
    QVERIFY(!m_player.playing); // choosing alone plays nothing
    strip->cmdMuziekKeuze_Click();
    QCOMPARE(m_player.file, QStringLiteral("singingrain.mid"));
    QVERIFY(m_player.playing);

    // A tune chosen on one screen is what O.K. plays on the next, though none shows selected.
    screen->leave();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmTumbelo2 *other = open<frmTumbelo2>();
    for (QRadioButton *option : other->strip->optMuziek)
        QVERIFY(!option->isChecked());
    m_player.file.clear();
    other->strip->imgMuziek2_Click();
    other->strip->cmdMuziekKeuze_Click();
    QCOMPARE(m_player.file, QStringLiteral("singingrain.mid"));
}

void TstFurnitureScreens::settingsPanelFreezesAndRestarts()
{
    frmTumbelo1 *screen = open<frmTumbelo1>();
    screen->chkGeluid->setChecked(false); // as the child left it
    screen->cmdStarten_Click();
    for (int i = 0; i < 6; ++i)
        screen->tmrTijd->fire();
    QCOMPARE(screen->lblTijd->text(), QStringLiteral("4"));

    screen->imgInstellen_Click();
    QVERIFY(screen->fraInstellen->isVisibleTo(screen)
            && screen->fraInstellen3->isVisibleTo(screen));
    QVERIFY(!screen->tmrTijd->isEnabled());
    QVERIFY(!AntwoordToegelaten);
    QVERIFY(!screen->cmdStarten->isVisibleTo(screen) && !screen->cmdVolgende->isVisibleTo(screen));
    screen->tmrTijd->fire();
    QCOMPARE(screen->lblTijd->text(), QStringLiteral("4"));
    emit screen->imgAntwoord[0]->clicked();
    QCOMPARE(screen->reeks.AantalGemaakt, short(0));

    // Unticking the time limit hides the countdown at once.
    QTest::mouseClick(screen->chkTijd, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!screen->chkTijd->isChecked());
    QVERIFY(!screen->lblTijd->isVisibleTo(screen));

    screen->cmdInstellen_Click();
    QVERIFY(!screen->fraInstellen->isVisibleTo(screen));
    QVERIFY(screen->cmdStarten->isVisibleTo(screen));
    QCOMPARE(screen->lblScore->text(), QStringLiteral("0"));
    QCOMPARE(screen->lblMaxScore->text(), QStringLiteral("0"));
    QVERIFY(!screen->chkTijd->isChecked() && !screen->chkGeluid->isChecked()); // kept

    screen->leave();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmTumbelo1 *again = open<frmTumbelo1>();
    QVERIFY(again->chkTijd->isChecked() && again->chkGeluid->isChecked()); // a fresh screen
}

void TstFurnitureScreens::leavingClosesEveryHelpWindow()
{
    frmTumbelo1 *screen = open<frmTumbelo1>();
    emit screen->strip->imgHelp->clicked();
    emit screen->strip->imgHelp->clicked();
    QCOMPARE(frmHelp::openWindows().size(), 2);
    emit screen->strip->imgSluiten->clicked();
    QCOMPARE(m_menuShown, 1);
    QCOMPARE(frmHelp::openWindows().size(), 0);
    QVERIFY(screen->isUnloaded());
}

int main(int argc, char **argv)
{
    Application app(argc, argv);
    TstFurnitureScreens test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_furniture_screens.moc"
