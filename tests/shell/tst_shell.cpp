// From launch to goodbye: the start sequence, the menu's ways out, the end and info screens.
#include "exercises/screens/frmTumbelo1.h"
#include "exercises/screens/frmTumbelo2.h"
#include "furniture/TitleMarquee.h"
#include "furniture/ToolStrip.h"
#include "help/frmHelp.h"
#include "media/AudioStream.h"
#include "media/MediaPlayer.h"
#include "media/Muziek.h"
#include "media/Voorlezen.h"
#include "shell/frmEinde.h"
#include "shell/frmGebruik.h"
#include "shell/frmIntro.h"
#include "shell/frmMenu.h"
#include "support/Play.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Timer.h"
#include "toolkit/core/Algemeen.h"
#include "toolkit/core/Folders.h"
#include "toolkit/core/ForTests.h"
#include "toolkit/core/Twips.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace Toolkit;

namespace {

// Notes what the music procedures ask of the player; its state follows start and halt.
class PlayerLog : public Media::MediaPlayer
{
public:
    void setFileName(const QString &path) override
    {
        requests << QStringLiteral("file ") + QFileInfo(path).fileName();
    }
    void setPlayCount(int count) override { requests << QStringLiteral("count %1").arg(count); }
    int playState() const override { return playing ? Playing : Stopped; }
    void play() override
    {
        requests << QStringLiteral("play");
        playing = true;
    }
    void stop() override
    {
        requests << QStringLiteral("stop");
        playing = false;
    }

    QStringList requests;
    bool playing = false;
};

} // namespace

class TstShell : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    // Before the start sequence has loaded the music host for good.
    void introStartsTheMusic();
    void introPreparesTheStart();
    void startSequence_data();
    void startSequence();
    void introGroundAndBorder_data();
    void introGroundAndBorder();
    void introGrowsWithTheScreen_data();
    void introGrowsWithTheScreen();
    void menuOpensFreshExercises();
    void infoScreen();
    void infoScreenLeavesLikeAnExercise();
    void endScreenEndsTheProgram();
    void endScreenFitsTheName_data();
    void endScreenFitsTheName();
    void helpTellsOfKeysAndSpeech();

private:
    frmMenu &menu() { return Toolkit::shared<frmMenu>(); }
    static void click(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton); }
};

void TstShell::initTestCase()
{
    setApplicationFolder(QStringLiteral(TUMBELO_ASSETS_DIR));
    QDir::setCurrent(QStringLiteral(TUMBELO_ASSETS_DIR));
}

void TstShell::init()
{
    resetForTests();
    setDialogAnswersForTests({[](const QString &, const QString &) { return false; },
                              {},
                              [](const QString &text, const QString &) {
                                  QFAIL(qPrintable(text));
                              }});
    // Leaving the menu must never end the test program.
    setEndHandlerForTests([] { qFatal("the program ended"); });
    // Silent, whatever is installed: the goodbye's wait for speech is tst_voorlezen_schermen's.
    Media::Voorlezen::setProgramForTests(QStringLiteral("/nergens/espeak-ng"));
}

void TstShell::introStartsTheMusic()
{
    PlayerLog player;
    Muziek::setPlayerForTests(&player);
    setDialogAnswersForTests({{},
                              [](const QString &, const QString &) {
                                  return std::optional<QString>(QStringLiteral("Anna"));
                              },
                              [](const QString &text, const QString &) {
                                  QFAIL(qPrintable(text));
                              }});
    const auto restore = qScopeGuard([this] {
        Muziek::setPlayerForTests(nullptr);
        init();
    });

    QPointer<frmIntro> intro = new frmIntro;
    intro->Show();
    QVERIFY(player.requests.isEmpty()); // silent for the intro's three seconds
    intro->Timer1->fire();

    // The music host's Load, then the start sequence itself: each loads the start tune, plays it,
    // and switches the music off and on again.
    const QStringList steps {QStringLiteral("file cooleys.mid"), QStringLiteral("play"),
                             QStringLiteral("stop"), QStringLiteral("play")};
    QTRY_COMPARE(player.requests, steps + steps);
    QVERIFY(player.playing);
    QTRY_VERIFY(intro.isNull());
}

void TstShell::introPreparesTheStart()
{
    if (Toolkit::sharedIfMade<frmMenu>())
        QSKIP("the menu was made by an earlier test");
    Media::AudioStream::shutdown();

    bool menuShownWhileAsked = false;
    setDialogAnswersForTests({{},
                              [&](const QString &, const QString &) {
                                  menuShownWhileAsked = menu().isVisible();
                                  return std::optional<QString>(QStringLiteral("Anna"));
                              },
                              {}});
    QPointer<frmIntro> intro = new frmIntro;
    intro->Show();
    QVERIFY(QTest::qWaitForWindowExposed(intro));

    // While the intro stands, the sound and the menu are made ready; nothing of them shows yet.
    QTRY_VERIFY(Media::AudioStream::isOpen());
    QTRY_VERIFY(Toolkit::sharedIfMade<frmMenu>());
    frmMenu *made = Toolkit::sharedIfMade<frmMenu>();
    QVERIFY(!made->isVisible());
    QVERIFY(!made->isLoaded());
    QVERIFY(!made->titel->tmrTitel->isRunning());
    QVERIFY(intro->isVisible());
    QCOMPARE(Muziek::speler().playState(), int(Media::MediaPlayer::Stopped));

    // The tick then runs the sequence as ever: the music, the menu, the prompt.
    intro->Timer1->fire();
    QCOMPARE(&menu(), made);
    QCOMPARE(Muziek::speler().playState(), int(Media::MediaPlayer::Playing));
    QVERIFY(menuShownWhileAsked);
    QCOMPARE(Algemeen::SpelerNaam, QStringLiteral("Anna"));
    QCOMPARE(made->caption(), QStringLiteral("  TUMBELO")); // the marquee has not turned yet
    QVERIFY(made->titel->tmrTitel->isRunning());
    for (Picture *picture : {made->img01, made->img02}) {
        // Read at the size shown, what is see-through left out.
        const QSize box = picture->size() * picture->devicePixelRatioF();
        QVERIFY(picture->heldPixels() > 0);
        QVERIFY(picture->heldPixels() < qint64(box.width()) * box.height());
    }
    QVERIFY(made->img01->pictureFile().endsWith(QStringLiteral("fruit3.gif")));
    QVERIFY(made->img02->pictureFile().endsWith(QStringLiteral("fruit2.gif")));
    QTRY_VERIFY(intro.isNull());
}

void TstShell::startSequence_data()
{
    QTest::addColumn<std::optional<QString>>("typed");
    QTest::addColumn<QString>("name");
    QTest::addRow("a name") << std::optional<QString>(QStringLiteral("Anna"))
                            << QStringLiteral("Anna");
    QTest::addRow("OK on an empty box")
            << std::optional<QString>(QString()) << QStringLiteral("vriendje");
    QTest::addRow("Cancel") << std::optional<QString>() << QStringLiteral("vriendje");
    QTest::addRow("only spaces, kept")
            << std::optional<QString>(QStringLiteral("   ")) << QStringLiteral("   ");
    QTest::addRow("40 characters, whole") << std::optional<QString>(QString(40, QLatin1Char('x')))
                                          << QString(40, QLatin1Char('x'));
    QTest::addRow("markup, literal")
            << std::optional<QString>(QStringLiteral("<b>x</b>")) << QStringLiteral("<b>x</b>");
}

void TstShell::startSequence()
{
    QFETCH(std::optional<QString>, typed);
    QFETCH(QString, name);

    QString prompt, title;
    bool menuShownWhileAsked = false;
    bool introLoadedWhileAsked = false;
    bool introShownWhileAsked = true;
    QPointer<frmIntro> intro;
    auto answers = DialogAnswers {{},
                                  [&](const QString &p, const QString &t) {
                                      prompt = p;
                                      title = t;
                                      menuShownWhileAsked = menu().isVisible();
                                      introLoadedWhileAsked = intro && !intro->isUnloaded();
                                      introShownWhileAsked = intro && intro->isVisible();
                                      return typed;
                                  },
                                  {}};
    setDialogAnswersForTests(answers);

    intro = new frmIntro;
    intro->Show();
    QVERIFY(intro->Timer1->isEnabled());
    intro->Timer1->fire();

    QCOMPARE(title, QStringLiteral("JE NAAM IS ..."));
    QCOMPARE(prompt, QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
                                    "Gebruik in dit scherm even de knop 'HELP'\r\n"
                                    "voor iets meer uitleg bij dit programma."));
    QVERIFY(menuShownWhileAsked);
    QVERIFY(introLoadedWhileAsked);
    QVERIFY(!introShownWhileAsked); // covered by the menu, its window given back
    QCOMPARE(Algemeen::SpelerNaam, name);
    QTRY_VERIFY(intro.isNull());

    // The goodbye screen thanks the child with the name as typed, as plain text.
    int ends = 0;
    setEndHandlerForTests([&] { ++ends; });
    click(menu().strip->imgSluiten);
    frmEinde *einde = TestSupport::inFront<frmEinde>();
    QVERIFY(einde);
    // Whole for a screen reader; on the screen cut short when even half the font is too wide
    // (endScreenFitsTheName).
    QCOMPARE(einde->lblNaam->accessibleName(), name);
    QVERIFY(einde->lblNaam->text() == name || einde->lblNaam->text().endsWith(QChar(0x2026)));
    QCOMPARE(einde->lblNaam->textFormat(), Qt::PlainText);
    QVERIFY(einde->lblNaam->width()
            >= einde->lblNaam->fontMetrics().horizontalAdvance(einde->lblNaam->text()));
    QCOMPARE(ends, 0);
    einde->Unload();
    setEndHandlerForTests([] { qFatal("the program ended"); });
}

void TstShell::introGroundAndBorder_data()
{
    QTest::addColumn<Qt::Edge>("edge");
    QTest::addColumn<int>("depth"); // pixels in from that edge, halfway along it
    QTest::addColumn<int>("shade"); // against the ground: +1 lighter, -1 darker, 0 the ground

    // A raised dialog border: lit along the top and left, in shadow along the bottom and right.
    QTest::addRow("top edge") << Qt::TopEdge << 0 << +1;
    QTest::addRow("top edge, inner line") << Qt::TopEdge << 1 << +1;
    QTest::addRow("left edge") << Qt::LeftEdge << 0 << +1;
    QTest::addRow("bottom edge") << Qt::BottomEdge << 0 << -1;
    QTest::addRow("bottom edge, inner line") << Qt::BottomEdge << 1 << -1;
    QTest::addRow("right edge") << Qt::RightEdge << 0 << -1;
    // Inside the border, around FrameIntro and in it, the designed ground.
    QTest::addRow("inside the top edge") << Qt::TopEdge << 3 << 0;
    QTest::addRow("inside the left edge") << Qt::LeftEdge << 3 << 0;
    QTest::addRow("inside the bottom edge") << Qt::BottomEdge << 3 << 0;
    QTest::addRow("inside the right edge") << Qt::RightEdge << 3 << 0;
    QTest::addRow("in FrameIntro, below the logo") << Qt::LeftEdge << 20 << 0;
}

void TstShell::introGroundAndBorder()
{
    QFETCH(Qt::Edge, edge);
    QFETCH(int, depth);
    QFETCH(int, shade);

    frmIntro intro;
    const QImage image = intro.grab().toImage();
    const int w = image.width(), h = image.height();
    QVERIFY(intro.FrameIntro->geometry().left() > 3 && intro.FrameIntro->geometry().top() > 3);
    const QPoint at = edge == Qt::TopEdge      ? QPoint(w / 2, depth)
                      : edge == Qt::BottomEdge ? QPoint(w / 2, h - 1 - depth)
                      : edge == Qt::LeftEdge   ? QPoint(depth, h / 2)
                                               : QPoint(w - 1 - depth, h / 2);
    const QColor ground(224, 224, 224);
    const QColor seen = image.pixelColor(at);
    if (shade == 0)
        QCOMPARE(seen, ground);
    else if (shade > 0)
        QVERIFY2(qGray(seen.rgb()) > qGray(ground.rgb()), qPrintable(seen.name()));
    else
        QVERIFY2(qGray(seen.rgb()) < qGray(ground.rgb()), qPrintable(seen.name()));
}

void TstShell::introGrowsWithTheScreen_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<double>("scale");
    QTest::addRow("800x600, as designed") << QSize(800, 600) << 1.0;
    QTest::addRow("3840x2160") << QSize(3840, 2160) << 2160 * 15 / 8400.0;
}

// On a large screen the intro grows as the maximised screens do: the same share of the screen,
// its name and logo in the same places, as large as the menu's beside it.
void TstShell::introGrowsWithTheScreen()
{
    QFETCH(QSize, available);
    QFETCH(double, scale);
    Screen::setAvailableSizeForTests(available);
    frmIntro intro;
    using Twips::toPixels;
    QCOMPARE(intro.size(), QSize(toPixels(6210, scale), toPixels(5325, scale)));
    const QPoint frame = intro.FrameIntro->geometry().topLeft() - intro.designOrigin();
    QCOMPARE(frame, QPoint(toPixels(240, scale), toPixels(120, scale)));
    QCOMPARE(intro.imgOrvelt->geometry(), toPixels(QRect(120, 240, 3255, 2175), scale));
    QCOMPARE(intro.Label1->font().pixelSize(), Twips::fontPixels(32.25, scale));
    QCOMPARE(intro.lblDank->font().pixelSize(), Twips::fontPixels(9.75, scale));
}

void TstShell::menuOpensFreshExercises()
{
    menu().Show();
    click(menu().cmdOefening1);
    QPointer<frmTumbelo1> first = TestSupport::inFront<frmTumbelo1>();
    QVERIFY(first);
    QVERIFY(!menu().isVisible());
    QVERIFY(!menu().titel->tmrTitel->isRunning()); // nobody sees the hidden menu's title
    click(first->strip->imgSluiten);
    QTRY_VERIFY(first.isNull());
    QVERIFY(menu().isVisible());
    QVERIFY(menu().titel->tmrTitel->isRunning());

    click(menu().cmdOefening2);
    QPointer<frmTumbelo2> second = TestSupport::inFront<frmTumbelo2>();
    QVERIFY(second);
    QVERIFY(second->cmdStarten->isVisible()); // a fresh screen, idle
    click(second->strip->imgSluiten);
    QTRY_VERIFY(second.isNull());

    click(menu().cmdOefening1);
    QPointer<frmTumbelo1> again = TestSupport::inFront<frmTumbelo1>();
    QVERIFY(again && again != first);
    click(again->strip->imgSluiten);
    QTRY_VERIFY(again.isNull());
}

void TstShell::infoScreen()
{
    QList<QUrl> opened;
    frmGebruik::setLinkOpenerForTests([&](const QUrl &url) { opened << url; });
    menu().Show();
    click(menu().strip->imgInfo);
    QPointer<frmGebruik> info = TestSupport::inFront<frmGebruik>();
    QVERIFY(info);
    QVERIFY(!menu().isVisible());

    QCOMPARE(info->lblMail->text(), frmGebruik::makerMail());
    click(info->lblMail);
    click(info->lblURL);
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened[0].toString(QUrl::FullyEncoded),
             QStringLiteral("mailto:") + frmGebruik::makerMail()
                     + QStringLiteral("?subject=Een%20bedenking%2C%20een%20vraagje%2C%20..."
                                      "%20voor%20ORVELT."));
    QCOMPARE(opened[1].toString(), frmGebruik::makerWeb() + QLatin1Char('/'));
    QVERIFY(info->isVisible()); // the links leave the info screen open

    QVERIFY(info->Text2->isReadOnly());
    QVERIFY(info->Text2->toPlainText().size() > 1000);
    QCOMPARE(info->lblMail->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(info->lblGebruik->cursor().shape(), Qt::ArrowCursor);

    // Alt+A presses "Ik heb de overeenkomst gelezen en ga akkoord".
    QApplication::setActiveWindow(info);
    QTest::keyClick(info, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(info.isNull());
    QVERIFY(menu().isVisible());
}

// The info screen goes back by its leaving() signal, to whoever opened it, as the exercises do.
void TstShell::infoScreenLeavesLikeAnExercise()
{
    menu().Show();
    click(menu().strip->imgInfo);
    QPointer<frmGebruik> info = TestSupport::inFront<frmGebruik>();
    QVERIFY(info);
    QSignalSpy left(info.data(), &frmGebruik::leaving);
    // The menu is in front again while the info screen still stands: never a moment without one.
    bool menuBackFirst = false;
    connect(info.data(), &frmGebruik::leaving, this,
            [&] { menuBackFirst = menu().isVisible() && info && info->isVisible(); });

    click(info->cmdSluit);
    QCOMPARE(left.count(), 1);
    QVERIFY(menuBackFirst);
    QTRY_VERIFY(info.isNull());
    QVERIFY(menu().isVisible());
}

void TstShell::endScreenEndsTheProgram()
{
    int ends = 0;
    setEndHandlerForTests([&] { ++ends; });
    Algemeen::SpelerNaam.clear();
    auto *einde = new frmEinde;
    einde->Show();
    QCOMPARE(einde->lblNaam->text(), QStringLiteral("vriendje"));
    QCOMPARE(einde->Timer1->interval(), 3500);
    einde->Timer1->fire();
    QCOMPARE(ends, 1);
    einde->Unload();
}

void TstShell::endScreenFitsTheName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fit"); // "designed", "smaller" or "cut"
    QTest::addRow("short") << "Anna"
                           << "designed";
    QTest::addRow("none typed") << ""
                                << "designed";
    QTest::addRow("long") << "Maximiliaan"
                          << "smaller";
    QTest::addRow("very long") << "Maximiliaan Alexander van Oranje-Nassau"
                               << "cut";
}

// "Bedankt, NAAM!" keeps the name within the label's designed width, on a small screen and a
// large one: in the designed font while it fits, smaller down to half that font, then cut short.
void TstShell::endScreenFitsTheName()
{
    QFETCH(QString, name);
    QFETCH(QString, fit);
    setEndHandlerForTests([] {});
    Algemeen::SpelerNaam = name;
    auto *einde = new frmEinde;
    einde->Show();
    const auto unload = qScopeGuard([einde] { einde->Unload(); });
    const QString shown = name.isEmpty() ? QStringLiteral("vriendje") : name;
    Label *label = einde->lblNaam;

    for (const QSize window : {QSize(800, 600), QSize(1920, 1080)}) {
        einde->resize(window);
        const int room = Twips::toPixels(einde->twipsOf(label), einde->scale()).width();
        // "Bedankt," beside it has the name's designed font.
        const QFont designed = einde->Label2->font();
        const int pixels = label->font().pixelSize();
        const QString figures = QStringLiteral("%1x%2: \"%3\" at %4 px of %5, %6 px wide in %7")
                                        .arg(window.width())
                                        .arg(window.height())
                                        .arg(label->text())
                                        .arg(pixels)
                                        .arg(designed.pixelSize())
                                        .arg(label->fontMetrics().horizontalAdvance(label->text()))
                                        .arg(room);
        QVERIFY2(label->width() <= room, qPrintable(figures));
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(figures));
        QCOMPARE(label->font().bold(), designed.bold());
        QCOMPARE(label->font().family(), designed.family());
        QCOMPARE(label->accessibleName(), shown); // read whole by a screen reader
        if (fit == QLatin1String("designed")) {
            QVERIFY2(pixels == designed.pixelSize(), qPrintable(figures));
            QCOMPARE(label->text(), shown);
        } else if (fit == QLatin1String("smaller")) {
            QVERIFY2(pixels < designed.pixelSize() && 2 * pixels > designed.pixelSize(),
                     qPrintable(figures));
            QCOMPARE(label->text(), shown);
        } else {
            QVERIFY2(2 * pixels >= designed.pixelSize() && 2 * pixels <= designed.pixelSize() + 1,
                     qPrintable(figures));
            QVERIFY2(label->text().endsWith(QChar(0x2026))
                             && shown.startsWith(label->text().chopped(1)),
                     qPrintable(figures));
        }
    }
}

// F1 opens the shipped help, which tells a child and a parent, beside the designed text, how to
// play by keys and how reading aloud is switched.
void TstShell::helpTellsOfKeysAndSpeech()
{
    QPointer<frmTumbelo1> oefening = new frmTumbelo1;
    oefening->Show();
    const auto unload = qScopeGuard([&oefening] {
        frmHelp::closeAll();
        if (oefening)
            oefening->Unload();
    });
    oefening->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(oefening));
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_F1);
    QCOMPARE(frmHelp::openWindows().size(), 1);
    const QString help = frmHelp::openWindows().first()->Regels().join(QLatin1Char('\n'));
    for (const char *said : {"Je speelt alles met de muis", "lees de namen voor", "1, 2, 3 en 4",
                             "pijltjes", "Enter", "F1", "Tab", "Escape", "luidsprekertje",
                             "\"voorlezen ?\"", "\"aan / uit\"", "(niet beschikbaar)"})
        QVERIFY2(help.contains(QLatin1String(said)), said);
}

int main(int argc, char **argv)
{
    Application app(argc, argv);
    TstShell test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_shell.moc"
