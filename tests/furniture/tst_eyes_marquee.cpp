// The eyes' arithmetic and blink, and the title marquee: no window needed.
#include "furniture/logic/EyeModel.h"
#include "furniture/logic/Marquee.h"

#include <QtTest>

// Checks the pupil formula, the blink order and the scrolling caption as plain calculations, with
// numbers worked out by hand. The eye tests each start from designedEyes(), which returns a fresh
// model, so blinks made in one test don't carry over into another. The pupil test runs once for
// each row of its _data function. A blink and a marquee each advance one step per call, so the
// tests call them in a loop instead of waiting for a timer.
class TstEyesMarquee : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void setUpGivesTheDesignedGeometry();
    void pupilsFollowThePointer_data();
    void pupilsFollowThePointer();
    void blinkSequence();
    void setUpDuringABlinkLetsItFinish();
    void marquee();
};

// The expected numbers below hold for this frame, this pupil size and a 1920 by 1080 screen;
// change one and they must be worked out again.
static EyeModel designedEyes(QSizeF screen = {1920, 1080})
{
    EyeModel eyes;
    eyes.setUp(QRectF(0, 0, 1455, 735), QSizeF(375, 375), screen);
    return eyes;
}

void TstEyesMarquee::setUpGivesTheDesignedGeometry()
{
    const EyeModel eyes = designedEyes();
    QCOMPARE(eyes.OogX[0], 92.5f);
    QCOMPARE(eyes.OogX[1], 760.0f);
    QCOMPARE(eyes.OogY, 62.5f);
    QCOMPARE(eyes.OogBereik, 227.5f);
    QCOMPARE(eyes.SchermBreedte, 1920.0f);
    QCOMPARE(eyes.SchermHoogte, 1080.0f);
}

void TstEyesMarquee::pupilsFollowThePointer_data()
{
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<QPointF>("left");
    QTest::addColumn<QPointF>("right");
    QTest::addRow("top left") << QPointF(0, 0) << QPointF(92.5, 62.5) << QPointF(760, 62.5);
    // The pointer's largest coordinates are one less than the screen's size.
    QTest::addRow("bottom right") << QPointF(1919, 1079)
                                  << QPointF(92.5 + 227.5 * 1919 / 1920, 62.5 + 227.5 * 1079 / 1080)
                                  << QPointF(760 + 227.5 * 1919 / 1920, 62.5 + 227.5 * 1079 / 1080);
    // Half the screen gives half the travel: 92.5 + 227.5 * 960 / 1920 = 206.25.
    QTest::addRow("middle") << QPointF(960, 540) << QPointF(206.25, 176.25)
                            << QPointF(873.75, 176.25);
    // Not clamped: a second monitor moves the pupils beyond their travel.
    QTest::addRow("beyond the screen")
            << QPointF(3840, -1080) << QPointF(547.5, -165) << QPointF(1215, -165);
}

void TstEyesMarquee::pupilsFollowThePointer()
{
    QFETCH(QPointF, pointer);
    QFETCH(QPointF, left);
    QFETCH(QPointF, right);
    const EyeModel eyes = designedEyes();
    const QPointF l = eyes.pupilAt(0, pointer.x(), pointer.y());
    const QPointF r = eyes.pupilAt(1, pointer.x(), pointer.y());
    // Compared with a margin, since fractions such as 1919 / 1920 have no exact binary value.
    QVERIFY2(qAbs(l.x() - left.x()) < 1e-3 && qAbs(l.y() - left.y()) < 1e-3,
             qPrintable(QStringLiteral("left pupil at %1,%2").arg(l.x()).arg(l.y())));
    QVERIFY2(qAbs(r.x() - right.x()) < 1e-3 && qAbs(r.y() - right.y()) < 1e-3,
             qPrintable(QStringLiteral("right pupil at %1,%2").arg(r.x()).arg(r.y())));
    // The limits are rest place plus full travel, 92.5 + 227.5 = 320 for the left eye. The last
    // pixel stops just short of it, at about 319.88.
    if (pointer == QPointF(1919, 1079))
        QVERIFY(l.x() < 320 && r.x() < 987.5 && l.y() < 290);
}

void TstEyesMarquee::blinkSequence()
{
    EyeModel eyes = designedEyes();
    QList<int> pictures, intervals;
    for (int i = 0; i < 12; ++i) {
        const EyeModel::Step step = eyes.blink();
        pictures << step.picture;
        intervals << step.interval;
    }
    QCOMPARE(pictures, (QList<int> {1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0}));
    // The interval belongs to the picture returned with it: the long 3000 comes with picture 0.
    QCOMPARE(intervals,
             (QList<int> {100, 100, 100, 100, 100, 3000, 100, 100, 100, 100, 100, 3000}));
}

void TstEyesMarquee::setUpDuringABlinkLetsItFinish()
{
    EyeModel eyes = designedEyes();
    for (int i = 0; i < 4; ++i) // 1, 2, 3, then back down to 2
        eyes.blink();
    QCOMPARE(eyes.OogBeeld, short(2));
    eyes.setUp(QRectF(0, 0, 1455, 735), QSizeF(375, 375), QSizeF(1920, 1080));
    QList<int> pictures;
    for (int i = 0; i < 4; ++i)
        pictures << eyes.blink().picture;
    // The set-up turns the blink upwards again without resetting it: it closes, then opens.
    QCOMPARE(pictures, (QList<int> {3, 2, 1, 0}));
}

void TstEyesMarquee::marquee()
{
    Marquee title;
    const QString caption = QStringLiteral("  TUMBELO  1");
    title.setUp(caption);
    // The text starts as 30 spaces and the caption, and a tick moves its first character to the
    // end. With 12 characters in the caption, 30 ticks bring it to the front and 12 more complete
    // the round of 42.
    QCOMPARE(title.tick(), QString(29, QLatin1Char(' ')) + caption + QLatin1Char(' '));
    for (int i = 1; i < 30; ++i)
        title.tick();
    QCOMPARE(title.TitelTekst, caption + QString(30, QLatin1Char(' ')));
    for (int i = 0; i < caption.size(); ++i)
        title.tick();
    QCOMPARE(title.TitelTekst, QString(30, QLatin1Char(' ')) + caption); // back where it began

    title.setUp(caption); // every set-up starts the marquee again
    QCOMPARE(title.TitelTekst, QString(30, QLatin1Char(' ')) + caption);
}

// Starts a QCoreApplication only, so no test here may create a widget.
QTEST_GUILESS_MAIN(TstEyesMarquee)
#include "tst_eyes_marquee.moc"
