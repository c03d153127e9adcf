// Screens declared as their designs: placing and scaling, lifecycle, timers, dialogs.
#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Screen.h"
#include "toolkit/Timer.h"
#include "toolkit/core/Error.h"
#include "toolkit/core/ForTests.h"
#include "toolkit/core/Twips.h"

#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace Toolkit;

namespace {

// A small screen with a few rows of a design table.
class frmProef : public Screen
{
public:
    explicit frmProef(WindowKind kind = WindowKind::Maximised)
        : Screen({QStringLiteral("frmProef"), QStringLiteral("  PROEF"), QSize(12000, 8400),
                  QColor(224, 224, 224), kind})
    {
        cmdStarten = place<QPushButton>(
                QStringLiteral("cmdStarten"), {3960, 840, 1815, 735},
                Style().setText(QStringLiteral("Starten")).setFont(arial(18)).face(0, 255, 0));
        lblNaam = place<Label>(QStringLiteral("lblNaam"), {5880, 5760, 1590, 480},
                               Style().setText(QStringLiteral("vriendje"))
                                       .setFont(arial(20.25, true))
                                       .sizedToText()
                                       .hidden()
                                       .withTag(QStringLiteral("3")));
        tmrTijd = addTimer(QStringLiteral("tmrTijd"), 1000, true);
    }

    int loads = 0;
    int closeRequests = 0;
    QPushButton *cmdStarten;
    Label *lblNaam;
    Timer *tmrTijd;

protected:
    void Load() override { ++loads; }
    void closeRequested() override { ++closeRequests; }
};

} // namespace

class TstScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { resetForTests(); }
    void placesControlsFromTheDesign_data();
    void placesControlsFromTheDesign();
    void fixedScreenKeepsItsDesignSize();
    void fixedScreenScalesAsTheMaximisedOnes_data();
    void fixedScreenScalesAsTheMaximisedOnes();
    void labelsShowPlainTextAndSizeToIt();
    void lifecycle();
    void timerFiresDirectlyAndStopsOnUnload();
    void timersRunFromTheLoad();
    void windowManagerCloseGoesToTheScreen();
    void dialogsAnsweredThroughTheirSeam();
    void pictureLoadErrorsNameTheFile();
    void designPictureHoldsWhatItShows();
    void preparedPictures_data();
    void preparedPictures();
    void seeThroughMarginsAreNotHeld_data();
    void seeThroughMarginsAreNotHeld();
    void doubleClickCountsOnce();
};

void TstScreen::placesControlsFromTheDesign_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("button");
    QTest::addColumn<int>("fontPixels");
    // 3960,840 1815x735 twips is 264,56 121x49 pixels at the design's own size.
    QTest::addRow("design size") << QSize(800, 560) << QRect(264, 56, 121, 49) << 24;
    // Scaled 2x; the design area stands centred in the wider window.
    QTest::addRow("twice, wider") << QSize(1800, 1120) << QRect(100 + 528, 112, 242, 98) << 48;
}

void TstScreen::placesControlsFromTheDesign()
{
    QFETCH(QSize, window);
    QFETCH(QRect, button);
    QFETCH(int, fontPixels);
    frmProef screen;
    screen.setAttribute(Qt::WA_DontShowOnScreen);
    screen.show();
    screen.resize(window);
    QCOMPARE(screen.cmdStarten->geometry().translated(screen.area()->pos()), button);
    QCOMPARE(screen.cmdStarten->font().pixelSize(), fontPixels);
    QCOMPARE(screen.cmdStarten->objectName(), QStringLiteral("cmdStarten"));
    QCOMPARE(screen.twipsOf(screen.cmdStarten), QRect(3960, 840, 1815, 735));
}

void TstScreen::fixedScreenKeepsItsDesignSize()
{
    frmProef screen(WindowKind::Fixed);
    const double dpiScale = screen.scale();
    QCOMPARE(screen.size(), QSize(qRound(800 * dpiScale), qRound(560 * dpiScale)));
    screen.resize(2000, 2000); // a fixed window does not grow
    QCOMPARE(screen.size(), QSize(qRound(800 * dpiScale), qRound(560 * dpiScale)));
}

void TstScreen::fixedScreenScalesAsTheMaximisedOnes_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addRow("800x600") << QSize(800, 600);
    QTest::addRow("1920x1080") << QSize(1920, 1080);
    QTest::addRow("3840x2160") << QSize(3840, 2160);
}

// A fixed window keeps its design and its proportion to the maximised screens beside it: on a
// large screen it grows by their factor, its controls in the same places.
void TstScreen::fixedScreenScalesAsTheMaximisedOnes()
{
    QFETCH(QSize, available);
    Screen::setAvailableSizeForTests(available);
    frmProef maximised;
    maximised.setAttribute(Qt::WA_DontShowOnScreen);
    maximised.show();
    maximised.resize(available);
    frmProef fixed(WindowKind::Fixed);

    QCOMPARE(fixed.scale(), maximised.scale());
    // The whole design, as the maximised screen draws its design area.
    QCOMPARE(fixed.size(), Twips::toPixels(QRect(0, 0, 12000, 8400), maximised.scale()).size());
    QCOMPARE(fixed.cmdStarten->geometry(),
             maximised.cmdStarten->geometry().translated(-maximised.designOrigin()));
    QCOMPARE(fixed.cmdStarten->font().pixelSize(), maximised.cmdStarten->font().pixelSize());
}

void TstScreen::labelsShowPlainTextAndSizeToIt()
{
    frmProef screen;
    Label *label = screen.lblNaam;
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->property("Tag").toString(), QStringLiteral("3"));
    QVERIFY(!label->isVisibleTo(&screen));

    label->setText(QStringLiteral("<b>x</b>"));
    QCOMPARE(label->text(), QStringLiteral("<b>x</b>"));
    const int shortWidth = label->width();
    label->setText(QString(40, QLatin1Char('W')));
    QVERIFY(label->width() > shortWidth);
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
}

void TstScreen::lifecycle()
{
    QPointer<frmProef> screen = new frmProef;
    QVERIFY(Screen::loadedScreens().contains(screen.data()));
    screen->Hide(); // hiding loads, as showing does
    QCOMPARE(screen->loads, 1);
    screen->Show();
    QCOMPARE(screen->loads, 1);
    QVERIFY(screen->isVisible());
    screen->setCaption(QStringLiteral("nieuw"));
    QCOMPARE(screen->windowTitle(), QStringLiteral("nieuw"));

    QSignalSpy unloaded(screen.data(), &Screen::unloaded);
    screen->Unload();
    screen->Unload(); // a screen that is not loaded is left alone
    QCOMPARE(unloaded.count(), 1);
    QVERIFY(!Screen::loadedScreens().contains(screen.data()));
    QTRY_VERIFY(screen.isNull());
    unload(screen); // nor does unloading a screen that is gone
}

void TstScreen::timerFiresDirectlyAndStopsOnUnload()
{
    frmProef *screen = new frmProef;
    int ticks = 0;
    connect(screen->tmrTijd, &Timer::tick, [&] { ++ticks; });
    screen->tmrTijd->fire();
    screen->tmrTijd->fire();
    QCOMPARE(ticks, 2);
    screen->Hide();
    QVERIFY(screen->tmrTijd->isEnabled()); // timers go on while the screen is hidden
    screen->Unload();
    QVERIFY(!screen->tmrTijd->isEnabled());
}

void TstScreen::timersRunFromTheLoad()
{
    // A screen made ahead of its showing keeps its timers back until it is loaded, so that a
    // marquee starts from its first step when the screen appears.
    QPointer<frmProef> screen = new frmProef;
    QVERIFY(screen->tmrTijd->isEnabled());
    QVERIFY(!screen->tmrTijd->isRunning());
    screen->tmrTijd->setInterval(500);
    screen->tmrTijd->setEnabled(true);
    screen->prepareShow();
    QVERIFY(!screen->tmrTijd->isRunning());
    QVERIFY(!screen->isVisible());
    QCOMPARE(screen->loads, 0);

    screen->Show();
    QCOMPARE(screen->loads, 1);
    QVERIFY(screen->tmrTijd->isRunning());
    screen->Hide();
    QVERIFY(screen->tmrTijd->isRunning());
    screen->tmrTijd->setEnabled(false);
    QVERIFY(!screen->tmrTijd->isRunning());
    screen->Unload();
}

void TstScreen::windowManagerCloseGoesToTheScreen()
{
    frmProef screen;
    screen.Show();
    QVERIFY(!screen.close());
    QCOMPARE(screen.closeRequests, 1);
    QVERIFY(screen.isVisible());
}

void TstScreen::dialogsAnsweredThroughTheirSeam()
{
    QStringList asked;
    std::optional<QString> typed = QStringLiteral("Anna");
    setDialogAnswersForTests({[&](const QString &text, const QString &title) {
                                  asked << title + QLatin1Char('|') + text;
                                  return false;
                              },
                              [&](const QString &prompt, const QString &title) {
                                  asked << title + QLatin1Char('|') + prompt;
                                  return typed;
                              },
                              {}});
    QCOMPARE(askYesNo(nullptr, QStringLiteral("Nog eens?"), QStringLiteral("EINDE !")), false);
    QCOMPARE(inputBox(nullptr, QStringLiteral("Naam?"), QStringLiteral("JE NAAM IS ...")),
             QStringLiteral("Anna"));
    typed = std::nullopt; // Cancel
    QCOMPARE(inputBox(nullptr, QStringLiteral("Naam?"), QStringLiteral("JE NAAM IS ...")),
             QString());
    QCOMPARE(asked, (QStringList {QStringLiteral("EINDE !|Nog eens?"),
                                  QStringLiteral("JE NAAM IS ...|Naam?"),
                                  QStringLiteral("JE NAAM IS ...|Naam?")}));
    setDialogAnswersForTests({});
}

void TstScreen::pictureLoadErrorsNameTheFile()
{
    // Read ahead or not, a missing picture names itself when it is loaded.
    preparePicture(QStringLiteral("/nergens/fruit3.gif"), QSize(80, 40));
    Picture ahead;
    ahead.resize(80, 40);
    try {
        ahead.loadPicture(QStringLiteral("/nergens/fruit3.gif"));
        QFAIL("a missing picture read ahead loaded");
    } catch (const Error &error) {
        QVERIFY(error.message().contains(QStringLiteral("/nergens/fruit3.gif")));
    }

    QStringList shown;
    setDialogAnswersForTests({{}, {}, [&](const QString &text, const QString &) {
                                  shown << text;
                              }});
    Picture picture;
    const QString missing = QStringLiteral("/nergens/fruit2.gif");
    try {
        picture.loadPicture(missing);
        QFAIL("a missing picture loaded");
    } catch (const Error &error) {
        reportError(error);
    }
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first().contains(missing));
    setDialogAnswersForTests({});
}

void TstScreen::designPictureHoldsWhatItShows()
{
    // The icon is 168 x 168 for sharp high-dpi screens; a 42-pixel box holds 42 x 42 of it.
    Picture picture;
    picture.resize(42, 42);
    picture.setDesignPicture(QStringLiteral(":/beeld/info.png"));
    picture.grab();
    QCOMPARE(picture.picture().size(), QSize(42, 42) * picture.devicePixelRatioF());

    // A larger box reads it again, sharp at the new size.
    picture.resize(84, 84);
    picture.grab();
    QCOMPARE(picture.picture().size(), QSize(84, 84) * picture.devicePixelRatioF());

    // A picture set in its place is shown as given.
    const QPixmap own(10, 10);
    picture.setPicture(own);
    picture.resize(42, 42);
    picture.grab();
    QCOMPARE(picture.picture().cacheKey(), own.cacheKey());
}

void TstScreen::seeThroughMarginsAreNotHeld_data()
{
    QTest::addColumn<QSize>("shownAt");
    // The file is 200 x 100: two fruits, top left and bottom right, the rest see-through. The box
    // is read at 160 x 80, and then may shrink (drawn stretched) or grow (read again).
    QTest::addRow("as read") << QSize(160, 80);
    QTest::addRow("shrunk") << QSize(120, 70);
    QTest::addRow("grown, read again") << QSize(190, 90);
}

void TstScreen::seeThroughMarginsAreNotHeld()
{
    QFETCH(QSize, shownAt);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("fruit2.png"));
    QImage original(200, 100, QImage::Format_ARGB32);
    original.fill(Qt::transparent);
    QPainter(&original).fillRect(QRect(20, 10, 50, 40), QColor(200, 30, 40));
    QPainter(&original).fillRect(QRect(120, 55, 60, 30), QColor(20, 160, 40, 128));
    QVERIFY(original.save(file));

    Picture picture;
    picture.resize(160, 80);
    picture.loadPicture(file);
    picture.resize(shownAt);
    const QSize box = shownAt * picture.devicePixelRatioF();

    // Drawn just as the whole picture read at the box's size is drawn.
    const auto onWhite = [&box](const std::function<void(QPainter &)> &draw) {
        QImage out(box, QImage::Format_RGB32);
        out.fill(Qt::white);
        QPainter painter(&out);
        draw(painter);
        return out;
    };
    const QImage whole = readPictureFile(file, box);
    const QImage expected = onWhite([&](QPainter &p) { p.drawImage(QRect(QPoint(), box), whole); });
    const QImage drawn
            = onWhite([&](QPainter &p) { picture.render(&p, {}, {}, QWidget::DrawChildren); });
    // The fruits fill a fifth of the picture, the rectangle around both three fifths.
    const QSize readAt
            = (shownAt.width() > 160 ? shownAt : QSize(160, 80)) * picture.devicePixelRatioF();
    QVERIFY2(picture.heldPixels() < qint64(readAt.width()) * readAt.height() / 2,
             qPrintable(QStringLiteral("%1 pixels held").arg(picture.heldPixels())));
    int off = 0;
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            const QColor a = drawn.pixelColor(x, y), b = expected.pixelColor(x, y);
            off += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
                           + std::abs(a.blue() - b.blue())
                   > 24;
        }
    }
    // A shrunk box rescales the kept part alone, so its edges may fall a pixel aside.
    QVERIFY2(off <= (shownAt == QSize(120, 70) ? 2 * (box.width() + box.height()) : 0),
             qPrintable(QStringLiteral("%1 pixels differ").arg(off)));
}

void TstScreen::preparedPictures_data()
{
    QTest::addColumn<QSize>("preparedFor");
    // The box is 80 x 40; the file is 200 x 100.
    QTest::addRow("the box's size") << QSize(80, 40);
    QTest::addRow("another box") << QSize(40, 20);
    QTest::addRow("the file's own size") << QSize(200, 100);
}

void TstScreen::preparedPictures()
{
    QFETCH(QSize, preparedFor);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("fruit3.png"));
    QImage original(200, 100, QImage::Format_RGB32);
    original.fill(Qt::red);
    QVERIFY(original.save(file));

    Picture picture;
    picture.resize(80, 40);
    preparePicture(file, preparedFor);
    picture.loadPicture(file);
    QCOMPARE(picture.picture().size(), picture.size() * picture.devicePixelRatioF());
    QCOMPARE(picture.picture().toImage().pixelColor(10, 10), QColor(Qt::red));
    QCOMPARE(picture.pictureFile(), file);

    // What was read ahead serves one load; the next reads the file again.
    QVERIFY(QFile::remove(file));
    QVERIFY_THROWS_EXCEPTION(Error, picture.loadPicture(file));
}

void TstScreen::doubleClickCountsOnce()
{
    // A double click on a button that then hides must not click what appears beneath it.
    Picture picture;
    picture.resize(50, 50);
    QSignalSpy clicks(&picture, &Picture::clicked);
    QTest::mouseClick(&picture, Qt::LeftButton); // a double click: a click, then its second half
    QTest::mouseDClick(&picture, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QTest::mouseClick(&picture, Qt::LeftButton);
    QCOMPARE(clicks.count(), 2);
}

int main(int argc, char **argv)
{
    Application app(argc, argv);
    TstScreen test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_screen.moc"
