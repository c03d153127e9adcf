// The help window on the offscreen platform: its frames, its restarts, its places and its ways
// to close. Ticks are fired directly; nothing waits for the clock.
#include "help/frmHelp.h"
#include "help/logic/Scroll.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Screen.h"
#include "toolkit/Timer.h"
#include "toolkit/core/Folders.h"
#include "toolkit/core/ForTests.h"
#include "toolkit/core/Twips.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using namespace Help;

namespace {

// Columns where the frame differs from the background between rows top and bottom, inclusive.
struct Ink
{
    int left = -1;
    int right = -1;
    bool found() const { return left >= 0; }
};

Ink inkBetween(const QImage &frame, const QImage &background, int top, int bottom)
{
    Ink ink;
    for (int y = std::max(0, top); y <= std::min(bottom, frame.height() - 1); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (frame.pixel(x, y) == background.pixel(x, y))
                continue;
            ink.left = ink.left < 0 ? x : std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
        }
    }
    return ink;
}

void fire(frmHelp *help, int ticks)
{
    for (int n = 0; n < ticks; ++n)
        help->tmrVeld()->fire();
}

// The tick whose frame shows line 1 with its top at y (the shift falls by one a tick).
int ticksUntilFirstLineAt(int y)
{
    return lineTop(1, frameHeight) - y + 1;
}

} // namespace

class TstFrmHelp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void opensAtItsPlace();
    void emptyTextShowsTheBackgroundOnly();
    void oneLineRestartsOnceItIsPastTheTop();
    void drawsALineInTheColourOfItsHeight_data();
    void drawsALineInTheColourOfItsHeight();
    void centresLinesAndCutsAWideOne();
    void readsThreeThousandLinesWhole();
    void restartPutsTheWindowBack();
    void gradientRunsFromBlueToBlack();
    void growsWithTheScreen_data();
    void growsWithTheScreen();
    void closes_data();
    void closes();
    void severalWindowsCloseTogether();
    void unreadableTextIsReportedAndTheWindowCloses_data();
    void unreadableTextIsReportedAndTheWindowCloses();
    void unreadableTextAtARestartStopsTheScroller();

private:
    void writeHelp(const QByteArray &bytes);
    QString helpPath() const { return m_dir.filePath(QStringLiteral("Data/Help.txt")); }
    bool atDesignScale(frmHelp *help) const;

    QTemporaryDir m_dir;
    QStringList m_messages;
};

void TstFrmHelp::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Data")));
    Toolkit::setApplicationFolder(m_dir.path());
}

void TstFrmHelp::init()
{
    Toolkit::resetForTests();
    Toolkit::DialogAnswers answers;
    answers.message = [this](const QString &text, const QString &) {
        m_messages.append(text);
    };
    Toolkit::setDialogAnswersForTests(answers);
    m_messages.clear();
    QFile::remove(helpPath());
    QDir(helpPath()).removeRecursively();
}

void TstFrmHelp::cleanup()
{
    frmHelp::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstFrmHelp::writeHelp(const QByteArray &bytes)
{
    QFile file(helpPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

bool TstFrmHelp::atDesignScale(frmHelp *help) const
{
    return help->background().size() == QSize(frameWidth, frameHeight);
}

void TstFrmHelp::opensAtItsPlace()
{
    writeHelp("Hallo");
    frmHelp *help = frmHelp::openNew();
    QVERIFY(help);
    QCOMPARE(help->windowTitle(), QStringLiteral("   UITLEG  BIJ  TUMBELO"));
    QVERIFY(help->windowFlags().testFlag(Qt::Tool));
    QVERIFY(!help->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(help->tmrVeld()->interval(), 100);
    QVERIFY(help->tmrVeld()->isEnabled());
    QVERIFY(!help->cmdEinde()->isVisible());
    QCOMPARE(help->cmdEinde()->text(), QStringLiteral("Sluiten"));
    QCOMPARE(help->Verschuiving(), frameHeight);
}

void TstFrmHelp::emptyTextShowsTheBackgroundOnly()
{
    writeHelp("");
    frmHelp *help = frmHelp::openNew();
    QVERIFY(help);
    fire(help, 2000);
    QCOMPARE(help->AantalRegels(), 0);
    QCOMPARE(help->shownFrame(), help->background());
    QVERIFY(!help->cmdEinde()->isVisible());
    QVERIFY(help->tmrVeld()->isEnabled());
    QCOMPARE(help->Verschuiving(), frameHeight - 2000); // never started again
}

void TstFrmHelp::oneLineRestartsOnceItIsPastTheTop()
{
    writeHelp("Hallo");
    frmHelp *help = frmHelp::openNew();
    QVERIFY(help);

    // Its top is at -25 in the 325th frame and at -26 in the 326th.
    const int lastBefore = ticksUntilFirstLineAt(restartAbove);
    fire(help, lastBefore);
    QVERIFY(!help->cmdEinde()->isVisible());
    QCOMPARE(help->Verschuiving(), frameHeight - lastBefore);

    writeHelp("Een\r\nTwee"); // read again at the restart
    fire(help, 1);
    QVERIFY(help->cmdEinde()->isVisible());
    QCOMPARE(help->Verschuiving(), frameHeight - 1);
    QCOMPARE(help->Regels(), QStringList({"Een", "Twee"}));
    QVERIFY(help->tmrVeld()->isEnabled());

    // The button stays through the next pass.
    fire(help, 100);
    QVERIFY(help->cmdEinde()->isVisible());
}

void TstFrmHelp::drawsALineInTheColourOfItsHeight_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("low: white") << 250 << QColor(255, 255, 255);
    QTest::newRow("rising: blue tint") << 150 << QColor(163, 163, 255);
    QTest::newRow("higher: bluer") << 60 << QColor(65, 65, 255);
    QTest::newRow("near the top: black") << 20 << QColor(0, 0, 0);
}

void TstFrmHelp::drawsALineInTheColourOfItsHeight()
{
    QFETCH(int, y);
    QFETCH(QColor, colour);
    writeHelp("HHHHHHHH");
    frmHelp *help = frmHelp::openNew();
    QVERIFY(help);
    if (!atDesignScale(help))
        QSKIP("the pixel arithmetic holds at 96 dpi");
    fire(help, ticksUntilFirstLineAt(y));

    // The strokes of a bold H are wider than a pixel: their insides take the pen's colour.
    const QImage frame = help->shownFrame();
    int inColour = 0;
    for (int row = y; row < y + lineSpacing; ++row) {
        for (int x = 0; x < frame.width(); ++x)
            inColour += frame.pixelColor(x, row) == colour ? 1 : 0;
    }
    QVERIFY2(inColour > 20, qPrintable(QString::number(inColour)));
    const Ink ink = inkBetween(frame, help->background(), 0, frame.height() - 1);
    QVERIFY(ink.found());
}

void TstFrmHelp::centresLinesAndCutsAWideOne()
{
    writeHelp(QByteArray(150, 'W') + "\r\nMMMM");
    frmHelp *help = frmHelp::openNew();
    QVERIFY(help);
    if (!atDesignScale(help))
        QSKIP("the pixel arithmetic holds at 96 dpi");
    const int y = 100;
    fire(help, ticksUntilFirstLineAt(y));
    const QImage frame = help->shownFrame();

    // The capitals' bodies only, so that the two lines do not touch.
    const Ink wide = inkBetween(frame, help->background(), y + 4, y + 14);
    QCOMPARE(wide.left, 0);
    QCOMPARE(wide.right, frameWidth - 1);

    const Ink narrow = inkBetween(frame, help->background(), y + 18 + 4, y + 18 + 14);
    QVERIFY(narrow.found());
    QVERIFY(narrow.left > 200);
    QVERIFY2(std::abs(narrow.left - (frameWidth - 1 - narrow.right)) <= 2,
             qPrintable(QStringLiteral("%1..%2").arg(narrow.left).arg(narrow.right)));
}

void TstFrmHelp::readsThreeThousandLinesWhole()
{
    QByteArray bytes;
    for (int n = 1; n <= 3000; ++n)
        bytes += "Regel " + QByteArray::number(n) + "\r\n";
    writeHelp(bytes);
    frmHelp *help = frmHelp::openNew();
    QVERIFY(help);
    QCOMPARE(help->AantalRegels(), 3000);
    QCOMPARE(help->Regels().last(), QStringLiteral("Regel 3000"));
    fire(help, 400); // lines 1 to ~22 have passed; the text is still on its first pass
    QVERIFY(!help->cmdEinde()->isVisible());
}

void TstFrmHelp::restartPutsTheWindowBack()
{
    writeHelp("Hallo");
    frmHelp *help = frmHelp::openNew();
    QVERIFY(help);
    const QPoint origin = QGuiApplication::primaryScreen()->geometry().topLeft();
    const QPoint place = origin
                         + QPoint(Toolkit::Twips::toPixels(3000, help->scale()),
                                  Toolkit::Twips::toPixels(2400, help->scale()));
    QCOMPARE(help->pos(), place);

    help->move(place + QPoint(123, 45));
    fire(help, ticksUntilFirstLineAt(restartAbove));
    QCOMPARE(help->pos(), place + QPoint(123, 45));
    fire(help, 1);
    QCOMPARE(help->pos(), place);
}

void TstFrmHelp::growsWithTheScreen_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<double>("scale");
    QTest::addRow("800x600, as designed") << QSize(800, 600) << 1.0;
    QTest::addRow("3840x2160") << QSize(3840, 2160) << 2160 * 15 / 8400.0;
}

// On a large screen the window grows as the maximised screens do: the same share of the screen,
// at the same place, its text and button as large as the screens' beside it.
void TstFrmHelp::growsWithTheScreen()
{
    QFETCH(QSize, available);
    QFETCH(double, scale);
    Toolkit::Screen::setAvailableSizeForTests(available);
    writeHelp("Hallo");
    frmHelp *help = frmHelp::openNew();
    QVERIFY(help);
    using Toolkit::Twips::toPixels;
    QCOMPARE(help->size(), QSize(toPixels(8415, scale), toPixels(4920, scale)));
    const QPoint origin = QGuiApplication::primaryScreen()->geometry().topLeft();
    QCOMPARE(help->pos(), origin + QPoint(toPixels(3000, scale), toPixels(2400, scale)));
    QCOMPARE(help->cmdEinde()->font().pixelSize(), Toolkit::Twips::fontPixels(15.75, scale));

    // "Hallo" in the middle of the frame: its ink as many times taller as the window is.
    fire(help, ticksUntilFirstLineAt(frameHeight / 2));
    const QImage &frame = help->shownFrame();
    QCOMPARE(frame.width(), toPixels(frameWidthTwips, scale) * int(help->devicePixelRatio()));
    int top = -1, bottom = -1;
    for (int y = 0; y < frame.height(); ++y) {
        if (inkBetween(frame, help->background(), y, y).found()) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    QVERIFY(top >= 0);
    const double inkHeight = (bottom - top + 1) / help->devicePixelRatio();
    // "Hallo" stands about 12 px tall in the 16 px line at the design's scale.
    QVERIFY2(std::abs(inkHeight / scale - 12) <= 2, qPrintable(QString::number(inkHeight)));
}

void TstFrmHelp::gradientRunsFromBlueToBlack()
{
    writeHelp("");
    frmHelp *help = frmHelp::openNew();
    QVERIFY(help);
    const QImage background = help->background();
    QCOMPARE(background.pixelColor(0, 0), QColor(0, 0, 255));
    QCOMPARE(background.pixelColor(background.width() - 1, 0), QColor(0, 0, 255));
    const QColor bottom = background.pixelColor(0, background.height() - 1);
    QCOMPARE(bottom.red() + bottom.green(), 0);
    QVERIFY2(bottom.blue() <= 1, qPrintable(bottom.name()));
    for (int y = 1; y < background.height(); ++y) {
        QVERIFY(background.pixelColor(10, y).blue() <= background.pixelColor(10, y - 1).blue());
        QCOMPARE(background.pixel(background.width() - 1, y), background.pixel(0, y));
    }
}

void TstFrmHelp::closes_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Sluiten") << "button";
    QTest::newRow("window manager") << "window manager";
}

void TstFrmHelp::closes()
{
    QFETCH(QString, how);
    writeHelp("Hallo");
    QPointer<frmHelp> help = frmHelp::openNew();
    QVERIFY(help);
    fire(help, ticksUntilFirstLineAt(restartAbove) + 1);
    QVERIFY(help->cmdEinde()->isVisible());
    if (how == QStringLiteral("button"))
        QTest::mouseClick(help->cmdEinde(), Qt::LeftButton);
    else
        help->close();
    QVERIFY(help->isUnloaded());
    QVERIFY(!help->tmrVeld()->isEnabled());
    QVERIFY(frmHelp::openWindows().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(help.isNull());
}

void TstFrmHelp::severalWindowsCloseTogether()
{
    writeHelp("Hallo");
    QPointer<frmHelp> first = frmHelp::openNew();
    QPointer<frmHelp> second = frmHelp::openNew();
    QVERIFY(first && second && first != second);
    QCOMPARE(frmHelp::openWindows(), QList<frmHelp *>({first, second}));
    QCOMPARE(second->pos(), first->pos());

    fire(first, 10); // each has its own scroller
    QCOMPARE(first->Verschuiving(), frameHeight - 10);
    QCOMPARE(second->Verschuiving(), frameHeight);

    frmHelp::closeAll();
    QVERIFY(first->isUnloaded() && second->isUnloaded());
    QVERIFY(!first->tmrVeld()->isEnabled() && !second->tmrVeld()->isEnabled());
    QVERIFY(frmHelp::openWindows().isEmpty());
}

void TstFrmHelp::unreadableTextIsReportedAndTheWindowCloses_data()
{
    QTest::addColumn<bool>("folder");
    QTest::newRow("missing") << false;
    QTest::newRow("a folder in its place") << true;
}

void TstFrmHelp::unreadableTextIsReportedAndTheWindowCloses()
{
    QFETCH(bool, folder);
    if (folder)
        QVERIFY(QDir().mkpath(helpPath()));
    QCOMPARE(frmHelp::openNew(), nullptr);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages.first().contains(helpPath()), qPrintable(m_messages.first()));
    QVERIFY(frmHelp::openWindows().isEmpty());
}

void TstFrmHelp::unreadableTextAtARestartStopsTheScroller()
{
    writeHelp("Hallo");
    frmHelp *help = frmHelp::openNew();
    QVERIFY(help);
    fire(help, ticksUntilFirstLineAt(restartAbove));
    QVERIFY(QFile::remove(helpPath()));
    fire(help, 1);
    QVERIFY(!help->tmrVeld()->isEnabled());
    QVERIFY(help->cmdEinde()->isVisible());
    QVERIFY(!help->isUnloaded());
    QVERIFY(m_messages.isEmpty()); // no box pops up over the exercise
    QCOMPARE(help->Regels(), QStringList({"Hallo"}));
}

QTEST_MAIN(TstFrmHelp)
#include "tst_frmhelp.moc"
