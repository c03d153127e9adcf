// Twips arithmetic, asset paths and the random generator: what needs no window.
#include "toolkit/core/Algemeen.h"
#include "toolkit/core/Error.h"
#include "toolkit/core/Folders.h"
#include "toolkit/core/ForTests.h"
#include "toolkit/core/Random.h"
#include "toolkit/core/Twips.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Toolkit;

class TstToolkitCore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void fitScale_data();
    void fitScale();
    void toPixelsKeepsTouchingEdges();
    void fontPixels_data();
    void fontPixels();

    void assetTable_data();
    void assetTable();
    void questionPicture_data();
    void questionPicture();
    void questionPictureEscapes_data();
    void questionPictureEscapes();

    void randomRangeAndRepeatability();
    void resetForTestsPutsBackTheRun();

private:
    QTemporaryDir m_root;
    QString m_app;
    QString m_cwd;
    QString m_oldCwd;
};

static void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void TstToolkitCore::initTestCase()
{
    // The program's folder and a current directory elsewhere, as when started from another place.
    m_app = m_root.path() + QStringLiteral("/prog");
    m_cwd = m_root.path() + QStringLiteral("/elders");
    touch(m_app + QStringLiteral("/Beeld/fruit.gif"));
    touch(m_app + QStringLiteral("/Beeld/Fruit/appel.png"));
    touch(m_app + QStringLiteral("/Geluid/goed.wav"));
    touch(m_app + QStringLiteral("/Data/Help.txt"));
    touch(m_cwd + QStringLiteral("/Geluid/cooleys.mid"));
    touch(m_cwd + QStringLiteral("/Data/tumbelo1.txt"));
    touch(m_root.path() + QStringLiteral("/geheim.png"));
    QFile::link(m_root.path() + QStringLiteral("/geheim.png"),
                m_app + QStringLiteral("/Beeld/link.png"));
    setApplicationFolder(m_app + QStringLiteral("/"));
    m_oldCwd = QDir::currentPath();
    QDir::setCurrent(m_cwd);
}

void TstToolkitCore::cleanupTestCase()
{
    QDir::setCurrent(m_oldCwd);
}

void TstToolkitCore::fitScale_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<double>("scale");
    QTest::addRow("design size") << QSize(800, 560) << 1.0;
    QTest::addRow("1024x768 is limited by its width") << QSize(1024, 768) << 1.28;
    QTest::addRow("1920x1080 is limited by its height") << QSize(1920, 1080) << 1080 / 560.0;
    QTest::addRow("4K") << QSize(3840, 2160) << 2160 / 560.0;
    QTest::addRow("smaller than the design") << QSize(400, 560) << 0.5;
    QTest::addRow("empty window") << QSize(0, 0) << 1.0;
}

void TstToolkitCore::fitScale()
{
    QFETCH(QSize, window);
    QFETCH(double, scale);
    QCOMPARE(Twips::fitScale(window), scale);
}

void TstToolkitCore::toPixelsKeepsTouchingEdges()
{
    QCOMPARE(Twips::toPixels(QRect(240, 5040, 3015, 765), 1.0), QRect(16, 336, 201, 51));
    // Two answer buttons one beside the other stay the same distance apart at any scale.
    for (double scale : {1.0, 1.28, 1.93, 3.86}) {
        const QRect a = Twips::toPixels(QRect(240, 5040, 3240, 765), scale);
        const QRect b = Twips::toPixels(QRect(3480, 5040, 3015, 765), scale);
        QCOMPARE(a.right() + 1, b.left());
    }
}

void TstToolkitCore::fontPixels_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("pixels");
    QTest::addRow("18 pt") << 18.0 << 1.0 << 24;
    QTest::addRow("15.75 pt") << 15.75 << 1.0 << 21;
    QTest::addRow("27.75 pt") << 27.75 << 1.0 << 37;
    QTest::addRow("18 pt doubled") << 18.0 << 2.0 << 48;
    QTest::addRow("never zero") << 1.0 << 0.1 << 1;
}

void TstToolkitCore::fontPixels()
{
    QFETCH(double, points);
    QFETCH(double, scale);
    QFETCH(int, pixels);
    QCOMPARE(Twips::fontPixels(points, scale), pixels);
}

void TstToolkitCore::assetTable_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    const QString app = QStringLiteral("/prog");
    const QString cwd = QStringLiteral("/elders");
    QTest::addRow("picture below the program") << Mappen::beeld(QStringLiteral("fruit.gif"))
                                               << app + QStringLiteral("/Beeld/fruit.gif");
    QTest::addRow("effect below the program") << Mappen::effect(QStringLiteral("goed.wav"))
                                              << app + QStringLiteral("/Geluid/goed.wav");
    QTest::addRow("help below the program")
            << Mappen::help() << app + QStringLiteral("/Data/Help.txt");
    QTest::addRow("tune below the current directory")
            << Mappen::deuntje(QStringLiteral("cooleys.mid"))
            << cwd + QStringLiteral("/Geluid/cooleys.mid");
    QTest::addRow("questions below the current directory")
            << Mappen::vragen(1) << cwd + QStringLiteral("/Data/tumbelo1.txt");
    QTest::addRow("letter case differs") << Mappen::beeld(QStringLiteral("FRUIT.GIF"))
                                         << app + QStringLiteral("/Beeld/fruit.gif");
    QTest::addRow("missing file keeps its name") << Mappen::deuntje(QStringLiteral("weg.mid"))
                                                 << cwd + QStringLiteral("/Geluid/weg.mid");
}

void TstToolkitCore::assetTable()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(path, m_root.path() + expected);
}

void TstToolkitCore::questionPicture_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    QTest::addRow("backslashes") << QStringLiteral("\\Beeld\\Fruit\\appel.png")
                                 << QStringLiteral("/Beeld/Fruit/appel.png");
    QTest::addRow("forward slashes")
            << QStringLiteral("/Beeld/Fruit/appel.png") << QStringLiteral("/Beeld/Fruit/appel.png");
    QTest::addRow("case per component") << QStringLiteral("\\beeld\\FRUIT\\Appel.PNG")
                                        << QStringLiteral("/Beeld/Fruit/appel.png");
    QTest::addRow("missing stays as given")
            << QStringLiteral("\\Beeld\\peer.png") << QStringLiteral("/Beeld/peer.png");
}

void TstToolkitCore::questionPicture()
{
    QFETCH(QString, field);
    QFETCH(QString, expected);
    QCOMPARE(Mappen::vraagAfbeelding(field, QStringLiteral("tumbelo1.txt"), 3), m_app + expected);
}

void TstToolkitCore::questionPictureEscapes_data()
{
    QTest::addColumn<QString>("field");
    QTest::addRow("climbs out") << QStringLiteral("\\..\\geheim.png");
    QTest::addRow("climbs out further in") << QStringLiteral("\\Beeld\\..\\..\\geheim.png");
    QTest::addRow("drive letter") << QStringLiteral("C:\\Windows\\win.ini");
    QTest::addRow("network name") << QStringLiteral("\\\\server\\share\\x.png");
    QTest::addRow("link pointing outside") << QStringLiteral("\\Beeld\\link.png");
}

void TstToolkitCore::questionPictureEscapes()
{
    QFETCH(QString, field);
    try {
        Mappen::vraagAfbeelding(field, QStringLiteral("tumbelo2.txt"), 7);
        QFAIL("a path leaving the program's folder was accepted");
    } catch (const Error &error) {
        QCOMPARE(error.file(), QStringLiteral("tumbelo2.txt"));
        QCOMPARE(error.line(), 7);
        QVERIFY(error.message().contains(field));
    }
}

void TstToolkitCore::randomRangeAndRepeatability()
{
    seedForTests(42);
    QList<int> first;
    for (int i = 0; i < 2000; ++i) {
        const double r = rnd();
        QVERIFY(r >= 0.0 && r < 1.0);
        first.append(rndInt(23, 1));
    }
    QCOMPARE(*std::min_element(first.begin(), first.end()), 1);
    QCOMPARE(*std::max_element(first.begin(), first.end()), 23);

    // A series reseeds "from the clock" at its start; seeded tests still repeat exactly.
    seedForTests(7);
    randomize();
    const double a = rnd();
    seedForTests(7);
    randomize();
    QCOMPARE(rnd(), a);
}

// What the whole run shares comes back as at the program's start, so that no test depends on the
// tests before it.
void TstToolkitCore::resetForTestsPutsBackTheRun()
{
    static int undone = 0;
    undoOnResetForTests([] { ++undone; });
    Algemeen::SpelerNaam = QStringLiteral("Anna");
    Algemeen::AntwoordToegelaten = true;
    seedForTests(7);
    randomize();
    const double seeded = rnd();

    resetForTests();
    QCOMPARE(undone, 1);
    QVERIFY(Algemeen::SpelerNaam.isEmpty());
    QVERIFY(!Algemeen::AntwoordToegelaten);
    // The test seed is gone: a series starts from the clock again.
    randomize();
    QVERIFY(rnd() != seeded);
}

QTEST_GUILESS_MAIN(TstToolkitCore)
#include "tst_toolkit_core.moc"
