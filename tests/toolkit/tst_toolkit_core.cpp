// Twips arithmetic, asset paths and the random generator: what needs no window.
#include "toolkit/core/Algemeen.h"
#include "toolkit/core/Error.h"
#include "toolkit/core/Folders.h"
#include "toolkit/core/ForTests.h"
#include "toolkit/core/Instellingen.h"
#include "toolkit/core/Random.h"
#include "toolkit/core/Twips.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Toolkit;

// Checks the parts of the toolkit that work without a window: sizes in twips, the lookup of files,
// random numbers, the reset between tests and the settings for switch play. initTestCase builds a
// small tree with a program's folder, a current directory elsewhere and a picture outside both,
// then points the application folder, the current directory and XDG_DATA_HOME at it. That state
// belongs to the whole process and the lookup tests lean on it, so a test that changes it puts it
// back before the next one runs. cleanupTestCase restores the directory and the variable.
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
    void questionLookupOrder_data();
    void questionLookupOrder();
    void questionFoldersOnce();
    void setPicture_data();
    void setPicture();
    void pictureFolders_data();
    void pictureFolders();

    void randomRangeAndRepeatability();
    void resetForTestsPutsBackTheRun();

    void schakelspel_data();
    void schakelspel();

private:
    // Holds prog, elders and later set, and is removed with the test object. m_app and m_cwd are
    // paths inside it, without a slash at the end, so expected paths are made by adding "/...".
    QTemporaryDir m_root;
    QString m_app;
    QString m_cwd;
    QString m_oldCwd;
    // Null when the variable was not set at all, which differs from set but empty.
    QByteArray m_oldDataHome;
    QTemporaryDir m_dataHome;
};

// Makes an empty file and the folders above it; a file already there is emptied. QVERIFY returns
// from this helper alone: a failure is recorded, but the calling test goes on.
static void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// Runs once, before any table function, so the tables may already look files up in this tree.
void TstToolkitCore::initTestCase()
{
    // The program's folder and a current directory elsewhere, as when started from another place.
    m_app = m_root.path() + QStringLiteral("/prog");
    m_cwd = m_root.path() + QStringLiteral("/elders");
    // cooleys.mid and tumbelo1.txt stand in both places, wilucome.mid and tumbelo2.txt only with
    // the program. That difference shows which place is asked first and which one fills in.
    touch(m_app + QStringLiteral("/Beeld/fruit.gif"));
    touch(m_app + QStringLiteral("/Beeld/Fruit/appel.png"));
    touch(m_app + QStringLiteral("/Geluid/goed.wav"));
    touch(m_app + QStringLiteral("/Data/Help.txt"));
    touch(m_app + QStringLiteral("/Data/tumbelo1.txt"));
    touch(m_app + QStringLiteral("/Data/tumbelo2.txt"));
    touch(m_app + QStringLiteral("/Geluid/cooleys.mid"));
    touch(m_app + QStringLiteral("/Geluid/wilucome.mid"));
    touch(m_cwd + QStringLiteral("/Geluid/cooleys.mid"));
    touch(m_cwd + QStringLiteral("/Data/tumbelo1.txt"));
    // A real file one step above the program's folder. Paths that escape lead to something that
    // exists, so a refusal cannot be mistaken for a missing file.
    touch(m_root.path() + QStringLiteral("/geheim.png"));
    QFile::link(m_root.path() + QStringLiteral("/geheim.png"),
                m_app + QStringLiteral("/Beeld/link.png"));
    // Given with a slash at the end on purpose: the paths expected later have a single one there.
    setApplicationFolder(m_app + QStringLiteral("/"));
    m_oldCwd = QDir::currentPath();
    QDir::setCurrent(m_cwd);
    // The user's own question set, empty: the machine's own must not count.
    m_oldDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
}

void TstToolkitCore::cleanupTestCase()
{
    QDir::setCurrent(m_oldCwd);
    // Setting a variable that was not there would leave it empty instead of absent, so the two
    // cases part here.
    if (m_oldDataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", m_oldDataHome);
}

// The scale is the smaller of width / 800 and height / 560, so that the whole design fits. For
// 1024x768 these are 1.28 and 1.37, for 1920x1080 they are 2.4 and 1.93.
void TstToolkitCore::fitScale_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<double>("scale");
    QTest::addRow("design size") << QSize(800, 560) << 1.0;
    QTest::addRow("1024x768 is limited by its width") << QSize(1024, 768) << 1.28;
    QTest::addRow("1920x1080 is limited by its height") << QSize(1920, 1080) << 1080 / 560.0;
    QTest::addRow("4K") << QSize(3840, 2160) << 2160 / 560.0;
    QTest::addRow("smaller than the design") << QSize(400, 560) << 0.5;
    // A window without a size would give 0 and shrink everything to nothing; it counts as the
    // design size.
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
    // 15 twips make a pixel at scale 1: 240 / 15 = 16, 5040 / 15 = 336, 3015 / 15 = 201, 765 / 15
    // = 51.
    QCOMPARE(Twips::toPixels(QRect(240, 5040, 3015, 765), 1.0), QRect(16, 336, 201, 51));
    // Two answer buttons one beside the other stay the same distance apart at any scale.
    for (double scale : {1.0, 1.28, 1.93, 3.86}) {
        // The first button ends at 240 + 3240 = 3480, where the second starts. This holds only if
        // edges are rounded, not widths: at 1.28 the shared edge is 296.96, so 297, while a left
        // of 20.48 and a width of 276.48 rounded apart give 20 + 276 = 296, a gap of one pixel.
        const QRect a = Twips::toPixels(QRect(240, 5040, 3240, 765), scale);
        const QRect b = Twips::toPixels(QRect(3480, 5040, 3015, 765), scale);
        // QRect::right() is the last column inside the rectangle, hence the one added.
        QCOMPARE(a.right() + 1, b.left());
    }
}

// At scale 1 a point is 4/3 pixel, 96 to the inch against 72: 15.75 points make 21 pixels.
void TstToolkitCore::fontPixels_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("pixels");
    QTest::addRow("18 pt") << 18.0 << 1.0 << 24;
    QTest::addRow("15.75 pt") << 15.75 << 1.0 << 21;
    QTest::addRow("27.75 pt") << 27.75 << 1.0 << 37;
    QTest::addRow("18 pt doubled") << 18.0 << 2.0 << 48;
    // 1 point at 0.1 is 0.13 pixel and would round to 0, which QFont does not take as a pixel
    // size.
    QTest::addRow("never zero") << 1.0 << 0.1 << 1;
}

void TstToolkitCore::fontPixels()
{
    QFETCH(double, points);
    QFETCH(double, scale);
    QFETCH(int, pixels);
    QCOMPARE(Twips::fontPixels(points, scale), pixels);
}

// The path cells hold answers, not questions: the lookups run while the table is built, with the
// folders that initTestCase set.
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
    // Started from a folder without them: the program's own.
    QTest::addRow("tune missing below the current directory")
            << Mappen::deuntje(QStringLiteral("wilucome.mid"))
            << app + QStringLiteral("/Geluid/wilucome.mid");
    QTest::addRow("questions missing below the current directory")
            << Mappen::vragen(2) << app + QStringLiteral("/Data/tumbelo2.txt");
    // The answer carries the name as it is on disk, since the name as asked would not open where
    // letter case counts.
    QTest::addRow("letter case differs") << Mappen::beeld(QStringLiteral("FRUIT.GIF"))
                                         << app + QStringLiteral("/Beeld/fruit.gif");
    // Found nowhere, a tune is named below the current directory, the place looked in first, so
    // that a message can show where it was expected.
    QTest::addRow("missing file keeps its name") << Mappen::deuntje(QStringLiteral("weg.mid"))
                                                 << cwd + QStringLiteral("/Geluid/weg.mid");
}

void TstToolkitCore::assetTable()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(path, m_root.path() + expected);
}

// A field starts with a separator yet means a path below the program's folder, not one from the
// top of the disk.
void TstToolkitCore::questionPicture_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    QTest::addRow("backslashes") << QStringLiteral("\\Beeld\\Fruit\\appel.png")
                                 << QStringLiteral("/Beeld/Fruit/appel.png");
    QTest::addRow("forward slashes")
            << QStringLiteral("/Beeld/Fruit/appel.png") << QStringLiteral("/Beeld/Fruit/appel.png");
    // Each folder name and the file name are matched apart, as any of them may differ in letter
    // case.
    QTest::addRow("case per component") << QStringLiteral("\\beeld\\FRUIT\\Appel.PNG")
                                        << QStringLiteral("/Beeld/Fruit/appel.png");
    QTest::addRow("missing stays as given")
            << QStringLiteral("\\Beeld\\peer.png") << QStringLiteral("/Beeld/peer.png");
}

void TstToolkitCore::questionPicture()
{
    QFETCH(QString, field);
    QFETCH(QString, expected);
    // The file name and line number only serve an error. With a bare name like this one the
    // picture comes from the program's folder.
    QCOMPARE(Mappen::vraagAfbeelding(field, QStringLiteral("tumbelo1.txt"), 3), m_app + expected);
}

void TstToolkitCore::questionPictureEscapes_data()
{
    QTest::addColumn<QString>("field");
    QTest::addRow("climbs out") << QStringLiteral("\\..\\geheim.png");
    // Starts in a folder that is allowed, then climbs two steps: looking at the first component
    // alone would let it through.
    QTest::addRow("climbs out further in") << QStringLiteral("\\Beeld\\..\\..\\geheim.png");
    QTest::addRow("drive letter") << QStringLiteral("C:\\Windows\\win.ini");
    QTest::addRow("network name") << QStringLiteral("\\\\server\\share\\x.png");
    // By its name this lies inside the program's folder. Only following the link shows that the
    // picture is outside.
    QTest::addRow("link pointing outside") << QStringLiteral("\\Beeld\\link.png");
}

void TstToolkitCore::questionPictureEscapes()
{
    QFETCH(QString, field);
    try {
        // Has to throw. If it returns, QFAIL records the failure and leaves the test.
        Mappen::vraagAfbeelding(field, QStringLiteral("tumbelo2.txt"), 7);
        QFAIL("a path leaving the program's folder was accepted");
    } catch (const Error &error) {
        QCOMPARE(error.file(), QStringLiteral("tumbelo2.txt"));
        QCOMPARE(error.line(), 7);
        // The field is quoted as written, so that whoever wrote the question can find it.
        QVERIFY(error.message().contains(field));
    }
}

// Four places that may hold a question set, each a folder of its own. A holder is a place's name,
// or "place:path" for a file elsewhere than Data/tumbeloN.txt; a path ending in "/" is a folder.
void TstToolkitCore::questionLookupOrder_data()
{
    QTest::addColumn<QString>("given"); // --vragen: a place, "missing" for a folder that is not
                                        // there, empty for none
    QTest::addColumn<QStringList>("holders1");
    QTest::addColumn<QStringList>("holders2");
    QTest::addColumn<QString>("found1"); // the place that gives tumbelo1.txt, empty for none
    QTest::addColumn<QString>("found2");

    const QString none;
    const QStringList all {"given", "cwd", "own", "app"};
    QTest::addRow("only the program's")
            << none << QStringList {"app"} << QStringList {"app"} << "app"
            << "app";
    QTest::addRow("current directory first")
            << none << QStringList {"cwd", "app"} << QStringList {"cwd", "app"} << "cwd"
            << "cwd";
    QTest::addRow("each file on its own")
            << none << QStringList {"cwd", "app"} << QStringList {"app"} << "cwd"
            << "app";
    QTest::addRow("user's own set before the program's")
            << none << QStringList {"own", "app"} << QStringList {"app"} << "own"
            << "app";
    QTest::addRow("current directory before the user's set")
            << none << QStringList {"cwd", "own", "app"} << QStringList {"own", "app"} << "cwd"
            << "own";
    QTest::addRow("given set before all") << "given" << all << all << "given"
                                          << "given";
    // The choice is made per file: exercise 1 is not in the given set nor in the current
    // directory, so the user's own set gives it, while exercise 2 still comes from the given set.
    QTest::addRow("given set holding only exercise 2")
            << "given" << QStringList {"own", "app"} << all << "own"
            << "given";
    QTest::addRow("given set without Data")
            << "given" << QStringList {"cwd", "app"} << QStringList {"app"} << "cwd"
            << "app";
    // A given folder that is not there is passed over in silence; the search goes on with the
    // other places.
    QTest::addRow("given folder missing")
            << "missing" << QStringList {"app"} << QStringList {"app"} << "app"
            << "app";
    QTest::addRow("other letter case")
            << none << QStringList {"cwd:data/TUMBELO1.TXT", "app"} << QStringList {"app"} << "cwd"
            << "app";
    // The slash at the end makes a folder called tumbelo1.txt. A check for mere existence would
    // stop at it and never reach the program's file.
    QTest::addRow("a folder is no question file")
            << none << QStringList {"cwd:Data/tumbelo1.txt/", "app"} << QStringList {"app"} << "app"
            << "app";
    QTest::addRow("nowhere") << none << QStringList {} << QStringList {"cwd"} << none << "cwd";
    QTest::addRow("nowhere, a set given")
            << "given" << QStringList {} << QStringList {} << none << none;
}

void TstToolkitCore::questionLookupOrder()
{
    QFETCH(QString, given);
    QFETCH(QStringList, holders1);
    QFETCH(QStringList, holders2);
    QFETCH(QString, found1);
    QFETCH(QString, found2);

    // A fresh root for each row, so that no file of an earlier row can be found by a later one.
    QTemporaryDir root;
    // The user's set is in "tumbelo" below the data folder. XDG_DATA_HOME is therefore set to
    // thuis further down, not to thuis/tumbelo.
    const QMap<QString, QString> places {{"given", root.filePath("gedeeld")},
                                         {"cwd", root.filePath("klas")},
                                         {"own", root.filePath("thuis/tumbelo")},
                                         {"app", root.filePath("prog")}};
    for (const QString &place : places)
        QVERIFY(QDir().mkpath(place));
    for (int oefening : {1, 2}) {
        for (const QString &holder : oefening == 1 ? holders1 : holders2) {
            // "cwd:data/TUMBELO1.TXT" splits into the place cwd and the path behind the colon. A
            // plain "app" leaves that path empty and gets the usual Data/tumbeloN.txt.
            const QString place = holder.section(QLatin1Char(':'), 0, 0);
            QString file = holder.section(QLatin1Char(':'), 1);
            if (file.isEmpty())
                file = QStringLiteral("Data/tumbelo%1.txt").arg(oefening);
            if (file.endsWith(QLatin1Char('/')))
                QVERIFY(QDir().mkpath(places[place] + QLatin1Char('/') + file));
            else
                touch(places[place] + QLatin1Char('/') + file);
        }
    }
    setApplicationFolder(places["app"]);
    QDir::setCurrent(places["cwd"]);
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath("thuis")));
    // nergens is never made, so it is truly missing. value() returns an empty string for a name
    // that is not in the map, so a row without a given set leaves none set.
    Mappen::setVragenMap(given == QLatin1String("missing") ? root.filePath("nergens")
                                                           : places.value(given));
    // Also runs when a failed check returns early. It is declared after root and so destroyed
    // before it: the current directory has left the folder by the time root removes it.
    const auto restore = qScopeGuard([this] {
        Mappen::setVragenMap({});
        setApplicationFolder(m_app);
        QDir::setCurrent(m_cwd);
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
    });

    for (int oefening : {1, 2}) {
        const QString found = oefening == 1 ? found1 : found2;
        const Mappen::Vindplaats plaats = Mappen::zoekVragen(oefening);
        const QString name = QStringLiteral("tumbelo%1.txt: ").arg(oefening);
        if (found.isEmpty()) {
            QVERIFY2(!plaats.gevonden(), qPrintable(name + plaats.bestand));
            // Named where it was looked for first.
            const QString first = given.isEmpty() ? places["cwd"] : Mappen::vragenMap();
            // First is the given set if there is one, even though it holds nothing, and otherwise
            // the current directory.
            QCOMPARE(plaats.bestand, first + QStringLiteral("/Data/tumbelo%1.txt").arg(oefening));
            continue;
        }
        QVERIFY2(plaats.gevonden(), qPrintable(name + plaats.bestand));
        // The place is checked apart from the file, as the folder is what pictures are looked up
        // in.
        QCOMPARE(plaats.map, places[found]);
        QVERIFY2(QFileInfo(plaats.bestand).isFile(), qPrintable(name + plaats.bestand));
        QVERIFY2(plaats.bestand.startsWith(places[found] + QLatin1Char('/')),
                 qPrintable(name + plaats.bestand));
        // The set a picture of this file is looked for in is the one it came from.
        QCOMPARE(Mappen::vragenMapVan(plaats.bestand), places[found]);
        // The short form must give the same file as the full search.
        QCOMPARE(Mappen::vragen(oefening), plaats.bestand);
    }
}

// Three of the four places are now one folder. It is listed once, at its first position, and the
// user's set follows although that folder does not exist.
void TstToolkitCore::questionFoldersOnce()
{
    // Started from its own folder, with a set given that is that same folder.
    QDir::setCurrent(m_app);
    Mappen::setVragenMap(m_app + QStringLiteral("/"));
    // The answer is kept and the state put back before comparing, because a failing QCOMPARE
    // returns at once and would leave later tests in the wrong folder.
    const QStringList mappen = Mappen::vragenMappen();
    Mappen::setVragenMap({});
    QDir::setCurrent(m_cwd);
    QCOMPARE(mappen, (QStringList {m_app, m_dataHome.path() + QStringLiteral("/tumbelo")}));
}

// A question set in a folder of its own: Data/tumbelo2.txt and pictures below Beeld/Eigen, one of
// them a link that leads out of the set, one a link into the program's folder.
void TstToolkitCore::setPicture_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected"); // below the test's root; empty: refused

    const QString set = QStringLiteral("/set");
    const QString app = QStringLiteral("/prog");
    QTest::addRow("the set's own picture") << QStringLiteral("\\Beeld\\Eigen\\kers.png")
                                           << set + QStringLiteral("/Beeld/Eigen/kers.png");
    QTest::addRow("the set's own, other letter case")
            << QStringLiteral("\\beeld\\eigen\\KERS.PNG")
            << set + QStringLiteral("/Beeld/Eigen/kers.png");
    // fruit.gif is in both folders, so this row shows the order between them.
    QTest::addRow("the set's before the program's")
            << QStringLiteral("\\Beeld\\fruit.gif") << set + QStringLiteral("/Beeld/fruit.gif");
    QTest::addRow("not in the set: the program's")
            << QStringLiteral("\\Beeld\\Fruit\\appel.png")
            << app + QStringLiteral("/Beeld/Fruit/appel.png");
    // Allowed, because the target lies in one of the two permitted folders. The answer is the
    // link's own path, not that of its target.
    QTest::addRow("link from the set into the program's folder")
            << QStringLiteral("\\Beeld\\Eigen\\naar_prog.png")
            << set + QStringLiteral("/Beeld/Eigen/naar_prog.png");
    QTest::addRow("missing in both: named below the set")
            << QStringLiteral("\\Beeld\\Eigen\\peer.png")
            << set + QStringLiteral("/Beeld/Eigen/peer.png");
    QTest::addRow("link leading out of the set")
            << QStringLiteral("\\Beeld\\Eigen\\uit.png") << QString();
    // The set has no link.png, so the search falls through to the program's folder, where the link
    // must be followed and refused just as in the set.
    QTest::addRow("the program's link leading out")
            << QStringLiteral("\\Beeld\\link.png") << QString();
    QTest::addRow("climbs out of the set") << QStringLiteral("\\..\\geheim.png") << QString();
    // The target is inside the program's folder and would be allowed there, but the path leaves
    // the set to reach it. Climbing out is refused wherever it ends.
    QTest::addRow("climbs from the set into the program's")
            << QStringLiteral("\\..\\prog\\Beeld\\fruit.gif") << QString();
    // Without the drive letter this is the set's own picture, so it is the letter that gets it
    // refused.
    QTest::addRow("drive letter") << QStringLiteral("C:\\Beeld\\Eigen\\kers.png") << QString();
}

void TstToolkitCore::setPicture()
{
    QFETCH(QString, field);
    QFETCH(QString, expected);

    // The tree is made again for each row. Later rows find the files and links already in place:
    // touch rewrites an empty file and QFile::link leaves an existing link alone.
    const QString set = m_root.path() + QStringLiteral("/set");
    touch(set + QStringLiteral("/Data/tumbelo2.txt"));
    touch(set + QStringLiteral("/Beeld/Eigen/kers.png"));
    touch(set + QStringLiteral("/Beeld/fruit.gif"));
    QFile::link(m_root.path() + QStringLiteral("/geheim.png"),
                set + QStringLiteral("/Beeld/Eigen/uit.png"));
    QFile::link(m_app + QStringLiteral("/Beeld/Fruit/appel.png"),
                set + QStringLiteral("/Beeld/Eigen/naar_prog.png"));
    // A full path this time: the set is worked out from it as the folder above Data.
    const QString bestand = set + QStringLiteral("/Data/tumbelo2.txt");

    try {
        const QString path = Mappen::vraagAfbeelding(field, bestand, 4);
        // An accepted path fails the row if a refusal was expected; the catch below does the
        // reverse, so each row is checked whichever way it goes.
        QVERIFY2(!expected.isEmpty(), qPrintable(QStringLiteral("accepted as ") + path));
        QCOMPARE(path, m_root.path() + expected);
        // Given the set explicitly, as an editor that knows its set does, the same.
        QCOMPARE(Mappen::vraagAfbeelding(field, set, bestand, 4), path);
    } catch (const Error &error) {
        QVERIFY2(expected.isEmpty(), qPrintable(error.logLine()));
        QCOMPARE(error.file(), bestand);
        QCOMPARE(error.line(), 4);
        QVERIFY(error.message().contains(
                QStringLiteral("ligt buiten de vragenset en de map van het programma")));
    }
}

// The folders a file's pictures come from, which the question check also names: never the whole
// disk, never the program's folder twice.
void TstToolkitCore::pictureFolders_data()
{
    QTest::addColumn<QString>("set"); // below the test's root; "/": the top of the disk
    QTest::addColumn<QStringList>("expected"); // below the test's root

    const QString app = QStringLiteral("/prog");
    QTest::addRow("no set") << QString() << QStringList {app};
    QTest::addRow("a set") << QStringLiteral("/set") << QStringList {QStringLiteral("/set"), app};
    QTest::addRow("the program's own") << app << QStringList {app};
    // With the top of the disk as a set, every file would lie inside it and the check on escaping
    // paths would stop nothing. It is left out and only the program's folder remains.
    QTest::addRow("the top of the disk") << QStringLiteral("/") << QStringList {app};
}

void TstToolkitCore::pictureFolders()
{
    QFETCH(QString, set);
    QFETCH(QStringList, expected);

    // Empty and "/" go in as they are, since they are the cases being tested; a name such as
    // "/set" is put below the test's root.
    const QString map = set.isEmpty() || set == QLatin1String("/") ? set : m_root.path() + set;
    // "^" matches the empty start of each entry, so this puts the root's path in front of all of
    // them.
    expected.replaceInStrings(QRegularExpression(QStringLiteral("^")), m_root.path());
    QCOMPARE(Mappen::afbeeldingMappen(map), expected);
}

void TstToolkitCore::randomRangeAndRepeatability()
{
    // With a fixed seed the 2000 draws are the same on each run, so the checks on the extremes
    // below cannot fail by chance.
    seedForTests(42);
    QList<int> first;
    for (int i = 0; i < 2000; ++i) {
        const double r = rnd();
        QVERIFY(r >= 0.0 && r < 1.0);
        // The highest value comes first: from 1 up to and including 23.
        first.append(rndInt(23, 1));
    }
    // Both ends must really occur. Rounding the wrong way would lose 23 or let 0 in.
    QCOMPARE(*std::min_element(first.begin(), first.end()), 1);
    QCOMPARE(*std::max_element(first.begin(), first.end()), 23);

    // A series reseeds "from the clock" at its start; seeded tests still repeat exactly.
    seedForTests(7);
    randomize();
    const double a = rnd();
    seedForTests(7);
    randomize();
    // If randomize() took the clock here after all, the second draw would differ from the first.
    QCOMPARE(rnd(), a);
}

// What the whole run shares comes back as at the program's start, so that no test depends on the
// tests before it.
void TstToolkitCore::resetForTestsPutsBackTheRun()
{
    // Static, because the function registered below may still be called after this test has
    // returned.
    static int undone = 0;
    undoOnResetForTests([] { ++undone; });
    Algemeen::SpelerNaam = QStringLiteral("Anna");
    Algemeen::AntwoordToegelaten = true;
    // The same seed and the same calls as after the reset, so that the two draws differ only if
    // the seed was dropped.
    seedForTests(7);
    randomize();
    const double seeded = rnd();

    resetForTests();
    // Exactly once: the registered function ran, and did not run twice.
    QCOMPARE(undone, 1);
    QVERIFY(Algemeen::SpelerNaam.isEmpty());
    QVERIFY(!Algemeen::AntwoordToegelaten);
    // The test seed is gone: a series starts from the clock again.
    randomize();
    QVERIFY(rnd() != seeded);
}

// Switch play as a therapist writes it: each setting's text, what it makes of it, or why not.
void TstToolkitCore::schakelspel_data()
{
    QTest::addColumn<QString>("sleutel");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("goed");
    QTest::addColumn<QList<int>>("spel"); // schakelaar, scantijd, stuiter, dubbel (ms)

    // What a setting holds before anything is read. Refused rows expect precisely these numbers,
    // so a text that is turned down must not leave half a change behind.
    const QList<int> standaard {0, 2000, 50, 300};
    QTest::addRow("een_schakelaar") << "schakelaar"
                                    << "1" << true << QList<int> {1, 2000, 50, 300};
    // Spaces around the number are forgiven.
    QTest::addRow("twee_met_spaties") << "schakelaar"
                                      << " 2 " << true << QList<int> {2, 2000, 50, 300};
    QTest::addRow("drie_schakelaars") << "schakelaar"
                                      << "3" << false << standaard;
    QTest::addRow("schakelaar_woord") << "schakelaar"
                                      << "ja" << false << standaard;
    // Seconds with a comma or a point, kept in milliseconds: 1,5 becomes 1500.
    QTest::addRow("scantijd_komma") << "scantijd"
                                    << "1,5" << true << QList<int> {0, 1500, 50, 300};
    // Both bounds belong to the range: 0.5 and 10 seconds are accepted, 0 and 99 are not.
    QTest::addRow("scantijd_ondergrens") << "scantijd"
                                         << "0.5" << true << QList<int> {0, 500, 50, 300};
    QTest::addRow("scantijd_bovengrens") << "scantijd"
                                         << "10" << true << QList<int> {0, 10000, 50, 300};
    QTest::addRow("scantijd_nul") << "scantijd"
                                  << "0" << false << standaard;
    QTest::addRow("scantijd_tekst") << "scantijd"
                                    << "abc" << false << standaard;
    QTest::addRow("scantijd_99") << "scantijd"
                                 << "99" << false << standaard;
    // Qt reads "nan" as a number, and each comparison with it is false. A check that only asks
    // whether a value is too low or too high would let it pass.
    QTest::addRow("scantijd_nan") << "scantijd"
                                  << "nan" << false << standaard;
    // Two times in seconds, first stuiter and then dubbel: 0.08 becomes 80 and 0.5 becomes 500.
    QTest::addRow("drempel_punten") << "drempel"
                                    << "0.08,0.5" << true << QList<int> {0, 2000, 80, 500};
    // With commas as decimal signs the two numbers need a semicolon between them, or "0,08,0,5"
    // could be split in several ways.
    QTest::addRow("drempel_komma_decimaal") << "drempel"
                                            << "0,08;0,5" << true << QList<int> {0, 2000, 80, 500};
    // One number is not enough, even a good one: stuiter stays at 50.
    QTest::addRow("drempel_een_getal") << "drempel"
                                       << "0.05" << false << standaard;
    QTest::addRow("drempel_te_lang") << "drempel"
                                     << "1,0.3" << false << standaard;
}

void TstToolkitCore::schakelspel()
{
    QFETCH(QString, sleutel);
    QFETCH(QString, tekst);
    QFETCH(bool, goed);
    QFETCH(QList<int>, spel);

    // A new object for each row, so that it starts from the defaults and no earlier row shows
    // through.
    Instellingen::Schakelspel s;
    // The readers return the reason for a refusal, empty when the text was accepted, and write the
    // result into s. A key other than the first two goes to leesDrempel.
    const QString waarom
            = sleutel == QLatin1String("schakelaar") ? Instellingen::leesSchakelaar(tekst, s)
              : sleutel == QLatin1String("scantijd") ? Instellingen::leesScantijd(tekst, s)
                                                     : Instellingen::leesDrempel(tekst, s);
    QCOMPARE(waarom.isEmpty(), goed);
    // A refusal names what it refused, as the person wrote it.
    if (!goed)
        QVERIFY2(waarom.contains(QLatin1Char('"') + tekst + QLatin1Char('"')), qPrintable(waarom));
    // Compared for refused rows too, and in full, so that a reader changing a setting that is not
    // its own is noticed.
    QCOMPARE((QList<int> {int(s.schakelaar), s.scantijdMs, s.stuiterMs, s.dubbelMs}), spel);
}

// Starts a core application without a display, so these tests run on a machine that has no screen.
QTEST_GUILESS_MAIN(TstToolkitCore)
#include "tst_toolkit_core.moc"
