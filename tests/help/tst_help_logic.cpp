// The help scroller without a window: line colours and places, the restart, the gradient, and
// the reading of the help text.
#include "help/logic/HelpText.h"
#include "help/logic/Scroll.h"
#include "toolkit/core/Error.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Help;

Q_DECLARE_METATYPE(Help::Rgb)

class TstHelpLogic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundsHalvesToEven_data();
    void roundsHalvesToEven();
    void coloursALineByItsHeight_data();
    void coloursALineByItsHeight();
    void placesLinesEighteenPixelsApart();
    void restartsOnceTheLastLineIsPastTheTop_data();
    void restartsOnceTheLastLineIsPastTheTop();
    void findsTheLinesInsideTheFrame();
    void gradientRunsFromBlueToBlack();

    void readsLines_data();
    void readsLines();
    void readsAtMostThreeThousandLines_data();
    void readsAtMostThreeThousandLines();
    void cutsAnOverlongLine();
    void namesTheFileItCannotRead_data();
    void namesTheFileItCannotRead();

private:
    QString write(const QByteArray &bytes);
    QTemporaryDir m_dir;
    int m_files = 0;
};

QString TstHelpLogic::write(const QByteArray &bytes)
{
    const QString path = m_dir.filePath(QStringLiteral("Help%1.txt").arg(++m_files));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(path));
    return path;
}

void TstHelpLogic::roundsHalvesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    QTest::newRow("0.5 down") << 0.5 << 0;
    QTest::newRow("1.5 up") << 1.5 << 2;
    QTest::newRow("2.5 down") << 2.5 << 2;
    QTest::newRow("76.5 down") << 76.5 << 76;
    QTest::newRow("-2.5 up") << -2.5 << -2;
    QTest::newRow("-3.5 down") << -3.5 << -4;
    QTest::newRow("just below a half") << 2.4999999 << 2;
    QTest::newRow("just above a half") << 2.5000001 << 3;
    QTest::newRow("whole") << 7.0 << 7;
}

void TstHelpLogic::roundsHalvesToEven()
{
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(roundHalfEven(value), rounded);
}

void TstHelpLogic::coloursALineByItsHeight_data()
{
    QTest::addColumn<double>("y");
    QTest::addColumn<Rgb>("colour");
    const Rgb white {255, 255, 255};
    const Rgb black {0, 0, 0};
    QTest::newRow("far below") << 400.0 << white;
    QTest::newRow("245 white") << 245.0 << white;
    QTest::newRow("244 limited to white") << 244.0 << white;
    QTest::newRow("235 reaches 255") << 235.0 << white;
    QTest::newRow("234") << 234.0 << Rgb {254, 254, 255};
    QTest::newRow("140") << 140.0 << Rgb {152, 152, 255};
    QTest::newRow("47 exact") << 47.0 << Rgb {51, 51, 255};
    QTest::newRow("31") << 31.0 << Rgb {34, 34, 255};
    QTest::newRow("just above 30") << 30.01 << Rgb {33, 33, 255};
    QTest::newRow("30 black") << 30.0 << black;
    QTest::newRow("above the top") << -26.0 << black;
    // 255 / 235 * y lands exactly on a half for these heights.
    QTest::newRow("76.5 to 76") << 70.5 << Rgb {76, 76, 255};
    QTest::newRow("33.5 to 34") << 30.872549019607845 << Rgb {34, 34, 255};
    QTest::newRow("34.5 to 34") << 31.794117647058826 << Rgb {34, 34, 255};
}

void TstHelpLogic::coloursALineByItsHeight()
{
    QFETCH(double, y);
    QFETCH(Rgb, colour);
    const Rgb got = lineColour(y);
    QCOMPARE(QList<int>({got.red, got.green, got.blue}),
             QList<int>({colour.red, colour.green, colour.blue}));
}

void TstHelpLogic::placesLinesEighteenPixelsApart()
{
    QCOMPARE(lineTop(1, frameHeight), 299); // the first line starts below the bottom edge
    QCOMPARE(lineTop(2, frameHeight) - lineTop(1, frameHeight), 18);
    QCOMPARE(lineTop(3, -100), -46);
    QCOMPARE(lineTop(3000, 0), 54000);
}

void TstHelpLogic::restartsOnceTheLastLineIsPastTheTop_data()
{
    QTest::addColumn<int>("aantalRegels");
    QTest::addColumn<int>("verschuiving");
    QTest::addColumn<bool>("due");
    QTest::newRow("one line at -25") << 1 << -43 << false;
    QTest::newRow("one line at -26") << 1 << -44 << true;
    QTest::newRow("3000 lines at -25") << 3000 << -54025 << false;
    QTest::newRow("3000 lines at -26") << 3000 << -54026 << true;
    QTest::newRow("empty text, never") << 0 << -1000000 << false;
}

void TstHelpLogic::restartsOnceTheLastLineIsPastTheTop()
{
    QFETCH(int, aantalRegels);
    QFETCH(int, verschuiving);
    QFETCH(bool, due);
    QCOMPARE(restartDue(aantalRegels, verschuiving), due);
}

// Against counting line by line, across positive and negative shifts.
void TstHelpLogic::findsTheLinesInsideTheFrame()
{
    for (const int count : {0, 1, 30, 3000}) {
        for (int v = -lineTop(count, 0) - 60; v <= frameHeight + 40; v += 7) {
            const int top = -21;
            const int bottom = frameHeight + 2;
            const LineRange range = linesWithTopIn(count, v, top, bottom);
            QList<int> expected;
            for (int i = 1; i <= count; ++i) {
                if (lineTop(i, v) >= top && lineTop(i, v) < bottom)
                    expected.append(i);
            }
            QList<int> got;
            for (int i = range.first; i <= range.last; ++i)
                got.append(i);
            if (got != expected)
                QFAIL(qPrintable(QStringLiteral("%1 lines, shift %2").arg(count).arg(v)));
        }
    }
}

void TstHelpLogic::gradientRunsFromBlueToBlack()
{
    const QList<Band> bands = gradientBands(frameHeightTwips);
    QCOMPARE(bands.size(), 844); // y = 0, 5, ..., 4215
    QCOMPARE(bands.first(), (Band {0, 255}));
    QCOMPARE(bands.last(), (Band {4215, 0}));
    QCOMPARE(bands.at(421).y, 2105);
    QCOMPARE(bands.at(421).blue, 128); // halfway down, half the blue
    for (qsizetype i = 1; i < bands.size(); ++i)
        QVERIFY(bands.at(i).blue <= bands.at(i - 1).blue);
}

void TstHelpLogic::readsLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("CR LF") << QByteArray("een\r\ntwee\r\n") << QStringList {"een", "twee"};
    QTest::newRow("LF") << QByteArray("een\ntwee\n") << QStringList {"een", "twee"};
    QTest::newRow("last line without end")
            << QByteArray("een\r\ntwee") << QStringList {"een", "twee"};
    QTest::newRow("one empty line") << QByteArray("\r\n") << QStringList {""};
    QTest::newRow("empty line kept")
            << QByteArray("een\r\n\r\ntwee") << QStringList {"een", "", "twee"};
    QTest::newRow("spaces kept") << QByteArray("  een  \r\n") << QStringList {"  een  "};
    QTest::newRow("markup is text") << QByteArray("<b>&amp;</b>") << QStringList {"<b>&amp;</b>"};
    QTest::newRow("Windows-1252") << QByteArray("caf\xe9 \x80 \x93ja\x94 \x85")
                                  << QStringList {QStringLiteral("café € “ja” …")};
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 \xe2\x82\xac") << QStringList {"café €"};
    QTest::newRow("UTF-8 with byte order mark") << QByteArray("\xef\xbb\xbf"
                                                              "caf\xc3\xa9\r\nja")
                                                << QStringList {"café", "ja"};
    QTest::newRow("not all UTF-8: all Windows-1252")
            << QByteArray("caf\xc3\xa9\r\ncaf\xe9")
            << QStringList {QStringLiteral("cafÃ©"), QStringLiteral("café")};
    QTest::newRow("overlong form is no UTF-8")
            << QByteArray("\xc0\xaf") << QStringList {QStringLiteral("À¯")};
}

void TstHelpLogic::readsLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(readHelpText(write(bytes)), lines);
}

void TstHelpLogic::readsAtMostThreeThousandLines_data()
{
    QTest::addColumn<int>("inFile");
    QTest::addColumn<bool>("finalEnd");
    QTest::addColumn<int>("read");
    QTest::newRow("2999") << 2999 << true << 2999;
    QTest::newRow("exactly 3000") << 3000 << true << 3000;
    QTest::newRow("exactly 3000, last without end") << 3000 << false << 3000;
    QTest::newRow("3001: the first 3000") << 3001 << true << 3000;
    QTest::newRow("5000: the first 3000") << 5000 << false << 3000;
}

void TstHelpLogic::readsAtMostThreeThousandLines()
{
    QFETCH(int, inFile);
    QFETCH(bool, finalEnd);
    QFETCH(int, read);
    QByteArray bytes;
    for (int n = 1; n <= inFile; ++n)
        bytes += "Regel " + QByteArray::number(n) + (n < inFile || finalEnd ? "\r\n" : "");
    const QStringList lines = readHelpText(write(bytes));
    QCOMPARE(lines.size(), read);
    QCOMPARE(lines.first(), QStringLiteral("Regel 1"));
    QCOMPARE(lines.last(), QStringLiteral("Regel %1").arg(read));
}

void TstHelpLogic::cutsAnOverlongLine()
{
    // UTF-8 "é" (two bytes) straddles the limit: the cut drops it whole, so the file stays UTF-8.
    const QByteArray longLine
            = QByteArray(maxLineBytes - 1, 'a') + "\xc3\xa9" + QByteArray(50000, 'b');
    const QStringList lines = readHelpText(write(longLine + "\r\nna\xc3\xa9\r\n"));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), QString(maxLineBytes - 1, QLatin1Char('a')));
    QCOMPARE(lines.at(1), QStringLiteral("naé"));
}

void TstHelpLogic::namesTheFileItCannotRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    QTest::newRow("missing") << "missing"
                             << "ontbreekt";
    QTest::newRow("a folder") << "folder"
                              << "niet gelezen";
}

void TstHelpLogic::namesTheFileItCannotRead()
{
    QFETCH(QString, kind);
    QFETCH(QString, why);
    const QString path = m_dir.filePath(QStringLiteral("Niet%1.txt").arg(kind));
    if (kind == QStringLiteral("folder"))
        QVERIFY(QDir().mkpath(path));
    try {
        readHelpText(path);
        QFAIL("no error");
    } catch (const Toolkit::Error &error) {
        QCOMPARE(error.file(), path);
        QVERIFY2(error.message().contains(path), qPrintable(error.message()));
        QVERIFY2(error.problem().contains(why), qPrintable(error.problem()));
    }
}

QTEST_GUILESS_MAIN(TstHelpLogic)
#include "tst_help_logic.moc"
