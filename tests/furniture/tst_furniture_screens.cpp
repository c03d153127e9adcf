// The furniture on real screens: tool strip and music chooser, settings panel, eyes, marquee,
// backdrop and help windows.
#include "exercises/screens/frmTumbelo1.h"
#include "exercises/screens/frmTumbelo2.h"
#include "furniture/Eyes.h"
#include "furniture/SettingsPanel.h"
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
#include "toolkit/core/Algemeen.h"
#include "toolkit/core/Folders.h"
#include "toolkit/core/ForTests.h"
#include "toolkit/core/Random.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QtTest>

using namespace Toolkit;
using Algemeen::AntwoordToegelaten;

namespace {

// Plays nothing; remembers what it was told.
class PlayerLog : public Media::MediaPlayer
{
public:
    // Only the last part of the path is kept, so the tests can compare bare file names wherever
    // the assets folder lies.
    void setFileName(const QString &path) override { file = QFileInfo(path).fileName(); }
    void setPlayCount(int count) override { plays = count; }
    // A tune never ends by itself here: the state stays Playing until stop() is called.
    int playState() const override { return playing ? Playing : Stopped; }
    void play() override { playing = true; }
    void stop() override { playing = false; }

    QString file;
    int plays = 1;
    bool playing = false;
};

} // namespace

// Drives whole screens by mouse clicks and by firing their timers by hand, so no test waits for
// real time. QtTest runs init() and cleanup() around each test and around each data row, and a
// test gets its screen from open(). The player log is a member that init() does not empty, so a
// test that must prove a tune was set anew clears its file name first.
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
    void eyesMeasureFromThePrimaryScreen_data();
    void eyesMeasureFromThePrimaryScreen();
    void pupilsAfterASetUpUnderAStillPointer();
    void musicChooser();
    void tuneButtons_data();
    void tuneButtons();
    void settingsPanelFreezesAndRestarts();
    void marksGrowWithTheScreen_data();
    void marksGrowWithTheScreen();
    void chooserCaptionOnItsFrame_data();
    void chooserCaptionOnItsFrame();
    void leavingClosesEveryHelpWindow();

private:
    // The settings panel opened from the tool strip and closed with "Sluiten": the set-up again.
    static void openAndCloseSettings(ExerciseScreen *screen)
    {
        QTest::mouseClick(screen->strip->imgInstellen, Qt::LeftButton);
        QTest::mouseClick(screen->instellingen->cmdInstellen, Qt::LeftButton);
    }

    // Shows a new screen of type S and counts its leaving signal. Only the latest screen is
    // remembered for cleanup(), so a test that opens a second one first leaves the first and has
    // its deferred deletion carried out.
    template<class S>
    S *open()
    {
        auto *screen = new S;
        connect(screen, &ExerciseScreen::leaving, this, [this] { ++m_menuShown; });
        screen->Show();
        m_screen = screen;
        return screen;
    }

    PlayerLog m_player;
    // Turns null by itself when the screen is deleted, so cleanup() can tell whether there is
    // still one to unload.
    QPointer<ExerciseScreen> m_screen;
    int m_menuShown = 0; // a screen left for the menu
};

void TstFurnitureScreens::initTestCase()
{
    // The macro has to expand to a string literal, as QStringLiteral accepts nothing else. The
    // folder is also made the current one, so relative paths start from the assets too.
    setApplicationFolder(QStringLiteral(TUMBELO_ASSETS_DIR));
    QDir::setCurrent(QStringLiteral(TUMBELO_ASSETS_DIR));
}

void TstFurnitureScreens::init()
{
    resetForTests();
    Muziek::setPlayerForTests(&m_player);
    Geluid::setPlayerForTests([](const QByteArray &) {});
    // Dialogs are answered by these functions, so none waits for a user. The last one turns the
    // dialog's text into a test failure; QFAIL returns from the lambda only, so the test function
    // itself runs on after it.
    setDialogAnswersForTests({[](const QString &, const QString &) { return true; },
                              {},
                              [](const QString &text, const QString &) {
                                  QFAIL(qPrintable(text));
                              }});
    // A fixed seed makes the random choices repeat from run to run.
    seedForTests(11);
    m_menuShown = 0;
}

void TstFurnitureScreens::cleanup()
{
    // A test may already have left its screen without the object being deleted yet, as
    // leavingClosesEveryHelpWindow() does. Unload() is then called on a screen that is unloaded
    // already.
    if (m_screen)
        m_screen->Unload();
    // Deletions put off with deleteLater() are carried out here, so that no old widget lives on
    // into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstFurnitureScreens::everyLandscapeAndNoOther()
{
    frmTumbelo1 *screen = open<frmTumbelo1>();
    QMap<QString, int> seen;
    // With 12 pictures drawn evenly, 150 rounds miss some picture with a chance of about 12 *
    // (11/12)^150, roughly 1 in 40,000. A new landscape or fewer rounds changes that figure.
    for (int i = 0; i < 150; ++i) {
        openAndCloseSettings(screen); // each closing of the settings re-runs the set-up
        seen[QFileInfo(screen->img01->pictureFile()).fileName()]++;
        // isVisibleTo() asks whether the picture would show if the screen does, so the check
        // doesn't depend on the window really being on display.
        QVERIFY(screen->img01->isVisibleTo(screen) && !screen->img02->isVisibleTo(screen));
    }
    QStringList expected;
    for (int n = 1; n <= 12; ++n)
        expected << QStringLiteral("landschap%1.jpg").arg(n);
    // QMap returns its keys in text order, where landschap10.jpg comes before landschap2.jpg, so
    // the list built by number must be sorted the same way. Comparing whole lists catches a
    // missing picture as well as an unexpected one.
    std::sort(expected.begin(), expected.end());
    QCOMPARE(seen.keys(), expected);

    // During a series the fruit picture stands there instead.
    QTest::mouseClick(screen->cmdStarten, Qt::LeftButton);
    QVERIFY(!screen->img01->isVisibleTo(screen) && screen->img02->isVisibleTo(screen));
    QCOMPARE(QFileInfo(screen->img02->pictureFile()).fileName(), QStringLiteral("fruit.gif"));
}

void TstFurnitureScreens::marqueeOnTheTitleBar()
{
    frmTumbelo1 *screen = open<frmTumbelo1>();
    const QString caption = QStringLiteral("  TUMBELO  1");
    // Opening the screen leaves the plain caption in the title bar; the text with the 30 spaces
    // shows from the first tick on.
    QCOMPARE(screen->caption(), caption);
    QCOMPARE(screen->titel->tmrTitel->interval(), 600);
    screen->titel->tmrTitel->fire();
    QCOMPARE(screen->caption(), QString(29, QLatin1Char(' ')) + caption + QLatin1Char(' '));
    for (int i = 1; i < 30; ++i)
        screen->titel->tmrTitel->fire();
    QCOMPARE(screen->caption(), caption + QString(30, QLatin1Char(' ')));

    openAndCloseSettings(screen); // the set-up starts the marquee again
    // Had the marquee simply gone on, this 31st tick would have left one leading space before
    // TUMBELO and 31 spaces after the caption.
    screen->titel->tmrTitel->fire();
    QCOMPARE(screen->caption(), QString(29, QLatin1Char(' ')) + caption + QLatin1Char(' '));
}

void TstFurnitureScreens::eyesFollowAndBlinkWhileHidden()
{
    frmTumbelo2 *screen = open<frmTumbelo2>();
    Eyes *eyes = screen->ogen;
    QVERIFY(!screen->fraOgen->isVisibleTo(screen)); // hidden until the first question
    QCOMPARE(screen->twipsOf(screen->fraOgen), QRect(5880, 120, 1455, 735)); // whole eyes

    // From here on the eyes read this place instead of the real mouse, so moving the mouse during
    // the run changes nothing.
    eyes->setPointerForTests([] { return QPoint(0, 0); });
    eyes->tmrOgen1->fire();
    QCOMPARE(screen->twipsOf(eyes->Pupil[0]).topLeft(), QPoint(93, 63)); // 92.5, 62.5 rounded
    QCOMPARE(screen->twipsOf(eyes->Pupil[1]).topLeft(), QPoint(760, 63));

    QList<int> pictures, intervals;
    for (int i = 0; i < 6; ++i) {
        // The handler does two things on each firing: it shows the next picture and sets the
        // timer's own interval for the one after, which is why both are read after the call.
        eyes->tmrOgen2->fire();
        pictures << eyes->model.OogBeeld;
        intervals << eyes->tmrOgen2->interval();
        // Equal cache keys mean that both share the same image data, so this checks that the very
        // picture from Image1 is shown without comparing pixels. OogBeeld serves as the index, 0
        // to 3 here.
        QCOMPARE(eyes->imgOgen->picture().cacheKey(),
                 eyes->Image1[eyes->model.OogBeeld].cacheKey());
    }
    QCOMPARE(pictures, (QList<int> {1, 2, 3, 2, 1, 0}));
    QCOMPARE(intervals, (QList<int> {100, 100, 100, 100, 100, 3000}));

    QTest::mouseClick(screen->cmdStarten, Qt::LeftButton);
    QVERIFY(screen->fraOgen->isVisibleTo(screen));
}

void TstFurnitureScreens::eyesMeasureFromThePrimaryScreen_data()
{
    QTest::addColumn<QRect>("primary"); // on the desktop
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QPoint>("left"); // Pupil(0)'s top left, in twips
    QTest::addColumn<QPoint>("right");

    const QPoint restLeft(93, 63), restRight(760, 63); // 92.5, 62.5 rounded
    const QPoint middleLeft(206, 176), middleRight(874, 176); // 206.25, 873.75, 176.25
    QTest::addRow("one screen, its corner")
            << QRect(0, 0, 1920, 1080) << QPoint(0, 0) << restLeft << restRight;
    QTest::addRow("one screen, its middle")
            << QRect(0, 0, 1920, 1080) << QPoint(960, 540) << middleLeft << middleRight;
    // Pointer and screen are both in desktop coordinates, so the screen's own corner must be taken
    // off first: 1280 - 1280 = 0 puts the pupils at rest.
    QTest::addRow("primary right of another, its corner")
            << QRect(1280, 0, 1920, 1080) << QPoint(1280, 0) << restLeft << restRight;
    // 2240 - 1280 = 960 is half of 1920, so the left pupil stands at 92.5 + 113.75 = 206.25, which
    // rounds to 206.
    QTest::addRow("primary right of another, its middle")
            << QRect(1280, 0, 1920, 1080) << QPoint(2240, 540) << middleLeft << middleRight;
    QTest::addRow("primary below another, its middle")
            << QRect(0, 1024, 1920, 1080) << QPoint(960, 1564) << middleLeft << middleRight;
    // On the other screen the pupils go past their travel, the way they look: 227.5 * -640 / 1920.
    QTest::addRow("pointer on the screen left of the primary")
            << QRect(1280, 0, 1920, 1080) << QPoint(640, 540) << QPoint(17, 176)
            << QPoint(684, 176);
}

void TstFurnitureScreens::eyesMeasureFromThePrimaryScreen()
{
    QFETCH(QRect, primary);
    QFETCH(QPoint, pointer);
    QFETCH(QPoint, left);
    QFETCH(QPoint, right);

    frmTumbelo1 *screen = open<frmTumbelo1>();
    Eyes *eyes = screen->ogen;
    // Both replacements go in before setUp(): the screen is read there, while the pointer is read
    // when tmrOgen1 fires.
    eyes->setPrimaryScreenForTests([primary] { return primary; });
    eyes->setPointerForTests([pointer] { return pointer; });
    eyes->setUp(); // the screens are read at each set-up
    eyes->tmrOgen1->fire();
    QCOMPARE(screen->twipsOf(eyes->Pupil[0]).topLeft(), left);
    QCOMPARE(screen->twipsOf(eyes->Pupil[1]).topLeft(), right);
}

void TstFurnitureScreens::pupilsAfterASetUpUnderAStillPointer()
{
    frmTumbelo1 *screen = open<frmTumbelo1>();
    Eyes *eyes = screen->ogen;
    QPoint at(960, 540);
    // Captured by reference, so that assigning to at further down moves the pointer for the eyes.
    eyes->setPointerForTests([&at] { return at; });
    eyes->tmrOgen1->fire();
    // No primary screen is set in this test, so the place for (960, 540) depends on the screen it
    // runs on. It is therefore remembered and compared, not written as a number.
    const QRect placed = screen->twipsOf(eyes->Pupil[0]);

    // A set-up works the places out afresh, though the pointer has not moved since.
    screen->moveControl(eyes->Pupil[0], QRect(120, 240, 375, 375));
    eyes->setUp();
    // If the eyes took an unmoved pointer as a reason to do nothing even now, the pupil would stay
    // at the false place, 120, 240.
    eyes->tmrOgen1->fire();
    QCOMPARE(screen->twipsOf(eyes->Pupil[0]), placed);

    at = QPoint(0, 0);
    eyes->tmrOgen1->fire();
    QCOMPARE(screen->twipsOf(eyes->Pupil[0]).topLeft(), QPoint(93, 63));
}

void TstFurnitureScreens::musicChooser()
{
    // This object is shared by all screens and holds the chosen code as text, which is how a
    // choice outlives the screen it was made on.
    frmMuziek &host = Toolkit::shared<frmMuziek>();
    host.txtMuziek = QStringLiteral("7");
    frmTumbelo1 *screen = open<frmTumbelo1>();
    ToolStrip *strip = screen->strip;

    // O.K. before any choice plays the recorded code: 7 at first.
    QTest::mouseClick(strip->imgMuziek2, Qt::LeftButton);
    QVERIFY(strip->fraMuziek->isVisibleTo(screen));
    QVERIFY(!strip->imgMuziek2->isEnabled()); // while the chooser is open
    QTest::mouseClick(strip->cmdMuziekKeuze, Qt::LeftButton);
    // Code 7 stands for this tune; tuneButtons_data() has the full table of codes and files.
    QCOMPARE(m_player.file, QStringLiteral("pipeswed.mid"));
    QCOMPARE(m_player.plays, 20);
    QVERIFY(m_player.playing);
    QVERIFY(!strip->fraMuziek->isVisibleTo(screen));
    QVERIFY(strip->imgMuziek2->isEnabled());

    // The loudspeaker switches the music off; choosing a tune starts it again.
    QTest::mouseClick(strip->imgMuziek, Qt::LeftButton);
    QVERIFY(!m_player.playing);
    QTest::mouseClick(strip->imgMuziek2, Qt::LeftButton);
    QTest::mouseClick(strip->optMuziek[6], Qt::LeftButton, {}, QPoint(5, 5)); // "regendansje"
    QCOMPARE(host.txtMuziek, QStringLiteral("6"));
    QVERIFY(!m_player.playing); // choosing alone plays nothing
    QTest::mouseClick(strip->cmdMuziekKeuze, Qt::LeftButton);
    QCOMPARE(m_player.file, QStringLiteral("singingrain.mid"));
    QVERIFY(m_player.playing);

    // A tune chosen on one screen is what O.K. plays on the next, though none shows selected.
    QTest::mouseClick(strip->imgSluiten, Qt::LeftButton);
    // Deletes the first screen now. Its strip goes with it, so from here on only the second
    // screen's controls may be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmTumbelo2 *other = open<frmTumbelo2>();
    for (QRadioButton *option : other->strip->optMuziek)
        QVERIFY(!option->isChecked());
    // The file name is already singingrain.mid from the first screen; without clearing it the last
    // check would pass even if O.K. did nothing.
    m_player.file.clear();
    QTest::mouseClick(other->strip->imgMuziek2, Qt::LeftButton);
    QTest::mouseClick(other->strip->cmdMuziekKeuze, Qt::LeftButton);
    QCOMPARE(m_player.file, QStringLiteral("singingrain.mid"));
}

void TstFurnitureScreens::tuneButtons_data()
{
    // Index and code are different numbers: button 0 writes 5 and button 3 writes 7, and only
    // buttons 2, 4 and 6 write their own index. The row names matter too, since tuneButtons()
    // compares them with the captions, so a changed caption needs a changed row name.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code"); // what the button writes into txtMuziek
    QTest::addColumn<QString>("file"); // the tune O.K. then plays
    // Each row is named by the button's caption.

    QTest::addRow("even dansen ?") << 0 << "5"
                                   << "duits.mid";
    QTest::addRow("Iers deuntje 1") << 1 << "1"
                                    << "wilucome.mid";
    QTest::addRow("kleine symfonie") << 2 << "2"
                                     << "ballet.mid";
    QTest::addRow("Iers deuntje 2") << 3 << "7"
                                    << "pipeswed.mid";
    QTest::addRow("piano-muziek") << 4 << "4"
                                  << "furelise2.mid";
    QTest::addRow("Iers deuntje 3") << 5 << "3"
                                    << "highreel.mid";
    QTest::addRow("regendansje") << 6 << "6"
                                 << "singingrain.mid";
}

// Each tune button clicked as a child does: the chooser opened, the button, then O.K.
void TstFurnitureScreens::tuneButtons()
{
    QFETCH(int, index);
    QFETCH(QString, code);
    QFETCH(QString, file);

    frmMuziek &host = Toolkit::shared<frmMuziek>();
    // Starting from a code that no button writes proves that the click itself recorded the new
    // one.
    host.txtMuziek = QStringLiteral("8"); // none of the seven
    ToolStrip *strip = open<frmTumbelo2>()->strip;
    QTest::mouseClick(strip->imgMuziek2, Qt::LeftButton);
    QVERIFY(strip->fraMuziek->isVisible());

    QRadioButton *button = strip->optMuziek[size_t(index)];
    QCOMPARE(button->text(), QString::fromUtf8(QTest::currentDataTag()));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(button->isChecked());
    QCOMPARE(host.txtMuziek, code);
    // The log still holds the tune of the previous row, so it is emptied before O.K. is pressed.
    m_player.file.clear();
    QTest::mouseClick(strip->cmdMuziekKeuze, Qt::LeftButton);
    QCOMPARE(m_player.file, file);
    QVERIFY(m_player.playing);
}

void TstFurnitureScreens::settingsPanelFreezesAndRestarts()
{
    frmTumbelo1 *screen = open<frmTumbelo1>();
    SettingsPanel *panel = screen->instellingen;
    // The sounds switched off, as the child left them.
    QTest::mouseClick(screen->strip->imgInstellen, Qt::LeftButton);
    // Clicked near the corner, not in the centre as mouseClick() does by default: a Qt check box
    // responds only on its mark and caption, and a wide box with a short caption has empty space
    // in its middle.
    QTest::mouseClick(panel->chkGeluid, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(panel->cmdInstellen, Qt::LeftButton);
    QVERIFY(!panel->chkGeluid->isChecked());

    QTest::mouseClick(screen->cmdStarten, Qt::LeftButton);
    for (int i = 0; i < 6; ++i)
        screen->tmrTijd->fire();
    // Six ticks leave 4 on the countdown, a number that differs from both its start and its end,
    // so a restart or a further tick would show.
    QCOMPARE(screen->lblTijd->text(), QStringLiteral("4"));

    QTest::mouseClick(screen->strip->imgInstellen, Qt::LeftButton);
    QVERIFY(panel->fraInstellen->isVisibleTo(screen) && panel->fraInstellen3->isVisibleTo(screen));
    QVERIFY(!screen->tmrTijd->isEnabled());
    QVERIFY(!AntwoordToegelaten);
    QVERIFY(!screen->cmdStarten->isVisibleTo(screen) && !screen->cmdVolgende->isVisibleTo(screen));
    // fire() runs the handler by hand although the timer is disabled, so this checks that the
    // handler itself leaves the countdown at 4.
    screen->tmrTijd->fire();
    QCOMPARE(screen->lblTijd->text(), QStringLiteral("4"));
    QTest::mouseClick(screen->imgAntwoord[0], Qt::LeftButton);
    // While AntwoordToegelaten is false a click on an answer has no effect: no verdict picture
    // appears and the number of questions counted stays 0.
    QVERIFY(!screen->imgControle->isVisibleTo(screen)); // not answered
    QCOMPARE(screen->lblMaxScore->text(), QStringLiteral("0"));

    // Unticking the time limit hides the countdown at once.
    QTest::mouseClick(panel->chkTijd, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!panel->chkTijd->isChecked());
    QVERIFY(!screen->lblTijd->isVisibleTo(screen));

    // Closing the panel does not resume the series but sets the screen up again: the start button
    // returns and both scores are 0. The check boxes are the exception and keep what was chosen.
    QTest::mouseClick(panel->cmdInstellen, Qt::LeftButton);
    QVERIFY(!panel->fraInstellen->isVisibleTo(screen));
    QVERIFY(screen->cmdStarten->isVisibleTo(screen));
    QCOMPARE(screen->lblScore->text(), QStringLiteral("0"));
    QCOMPARE(screen->lblMaxScore->text(), QStringLiteral("0"));
    QVERIFY(!panel->chkTijd->isChecked() && !panel->chkGeluid->isChecked()); // kept

    QTest::mouseClick(screen->strip->imgSluiten, Qt::LeftButton);
    // The first screen and its panel are deleted here, so the pointers to them must not be used
    // below. The settings belong to the screen's own panel, which is why the new one has both
    // boxes ticked again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmTumbelo1 *again = open<frmTumbelo1>();
    // A fresh screen.
    QVERIFY(again->instellingen->chkTijd->isChecked()
            && again->instellingen->chkGeluid->isChecked());
}

void TstFurnitureScreens::marksGrowWithTheScreen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("chooser"); // in the music chooser, else in the settings panel
    // These are object names, which the test looks up with findChild(), so renaming a control
    // means changing its row.
    for (const char *name : {"chkVoorlezen", "chkGeluid", "chkTijd"})
        QTest::addRow("%s", name) << QString::fromLatin1(name) << false;
    for (const char *name : {"optMuziek_0", "optMuziek_6"})
        QTest::addRow("%s", name) << QString::fromLatin1(name) << true;
}

// A check or option mark is as tall as the capitals of its caption, on a small screen and on a
// large one, so that on and off can be told apart at a glance.
void TstFurnitureScreens::marksGrowWithTheScreen()
{
    QFETCH(QString, name);
    QFETCH(bool, chooser);
    frmTumbelo1 *screen = open<frmTumbelo1>();
    QTest::mouseClick(chooser ? screen->strip->imgMuziek2 : screen->strip->imgInstellen,
                      Qt::LeftButton);
    // Searching for the common base class finds check boxes and option buttons alike. The result
    // is null when no control has that name, so it is tested before use.
    auto *button = screen->findChild<QAbstractButton *>(name);
    QVERIFY(button && button->isVisible());

    std::vector<int> marks;
    // The order matters: marks[0] is the small window's and marks[1] that of the window twice as
    // large.
    for (const QSize window : {QSize(800, 600), QSize(1600, 1200)}) {
        screen->resize(window);
        // Filled anew for each size, as initFrom() copies the button's rectangle and font metrics
        // at that moment.
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect mark = button->style()->subElementRect(chooser ? QStyle::SE_RadioButtonIndicator
                                                                   : QStyle::SE_CheckBoxIndicator,
                                                           &option, button);
        const int capitals = button->fontMetrics().capHeight();
        const QString figures = QStringLiteral("%1x%2: mark %3 px high, capitals %4 px, button %5")
                                        .arg(window.width())
                                        .arg(window.height())
                                        .arg(mark.height())
                                        .arg(capitals)
                                        .arg(button->height());
        // The mark may not be smaller than the capitals, nor taller than the button, where it
        // would be cut off.
        QVERIFY2(mark.height() >= capitals && mark.height() <= button->height(),
                 qPrintable(figures));
        QVERIFY2(button->rect().contains(mark), qPrintable(figures));
        marks.push_back(mark.height());
    }
    // The window doubles, and the mark must grow by at least half, which leaves room for rounding
    // to whole pixels. A mark fixed at 13 px would fail, as 13 * 3 / 2 is 19 in whole numbers.
    QVERIFY2(marks[1] >= marks[0] * 3 / 2,
             qPrintable(QStringLiteral("%1 px, then %2 px").arg(marks[0]).arg(marks[1])));
}

void TstFurnitureScreens::chooserCaptionOnItsFrame_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addRow("800x600") << QSize(800, 600);
    QTest::addRow("1920x1080") << QSize(1920, 1080);
    QTest::addRow("3840x2160") << QSize(3840, 2160);
}

// "Kies de muziek :" stands whole on the chooser's own face, at its font's full height: none of
// it on the picture behind the chooser, where the tops of its letters were lost.
void TstFurnitureScreens::chooserCaptionOnItsFrame()
{
    QFETCH(QSize, window);
    frmTumbelo2 *screen = open<frmTumbelo2>();
    screen->resize(window);
    QTest::mouseClick(screen->strip->imgMuziek2, Qt::LeftButton);
    QGroupBox *frame = screen->strip->fraMuziek;
    QVERIFY(frame->isVisible());

    QStyleOptionGroupBox option;
    option.initFrom(frame);
    // initFrom() fills in only what any widget has, so the title and the parts to lay out are
    // added by hand; the style needs the text to work out the label's rectangle.
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect caption = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, frame);
    // A negative top would put part of the letters outside the frame, and a height below the
    // font's would cut them.
    QVERIFY2(caption.top() >= 0 && caption.height() >= frame->fontMetrics().height(),
             qPrintable(QStringLiteral("caption %1 px high from %2, font %3 px")
                                .arg(caption.height())
                                .arg(caption.top())
                                .arg(frame->fontMetrics().height())));

    // Drawn as on the screen, without a ground of its own: what the frame leaves unpainted is
    // where the picture behind it shows.
    QImage drawn(frame->size(), QImage::Format_ARGB32_Premultiplied);
    // Starts fully transparent, so a pixel the frame doesn't paint keeps an alpha below 255.
    drawn.fill(Qt::transparent);
    // DrawChildren alone leaves out DrawWindowBackground, which render() includes by default and
    // which would fill the very gaps this test looks for.
    frame->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    // QRect's bottom() and right() are the last pixels inside it, hence <=: a caption 20 px high
    // from 0 ends at 19.
    for (int y = caption.top(); y <= caption.bottom(); ++y) {
        for (int x = caption.left(); x <= caption.right(); ++x)
            QVERIFY2(qAlpha(drawn.pixel(x, y)) == 255,
                     qPrintable(QStringLiteral("(%1, %2) of the caption is see-through")
                                        .arg(x)
                                        .arg(y)));
    }
}

void TstFurnitureScreens::leavingClosesEveryHelpWindow()
{
    frmTumbelo1 *screen = open<frmTumbelo1>();
    QTest::mouseClick(screen->strip->imgHelp, Qt::LeftButton);
    QTest::mouseClick(screen->strip->imgHelp, Qt::LeftButton);
    // Each click on the help picture opens a window of its own, so leaving has more than one to
    // close.
    QCOMPARE(frmHelp::openWindows().size(), 2);
    QTest::mouseClick(screen->strip->imgSluiten, Qt::LeftButton);
    QCOMPARE(m_menuShown, 1);
    QCOMPARE(frmHelp::openWindows().size(), 0);
    // Read before any deferred deletion is carried out: the screen is unloaded by now, but the
    // object must still exist for this call.
    QVERIFY(screen->isUnloaded());
}

// Written out instead of using QTEST_MAIN, which would create a plain QApplication and not the
// toolkit's Application. It is created before the test object and so destroyed after it. qExec()
// returns 0 when all tests pass, which becomes the exit code.
int main(int argc, char **argv)
{
    Application app(argc, argv);
    TstFurnitureScreens test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_furniture_screens.moc"
