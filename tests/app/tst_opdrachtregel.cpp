// The child's program's command line: what it accepts, what it refuses, where it looks.
#include "app/Opdrachtregel.h"
#include "toolkit/core/Folders.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

class TstOpdrachtregel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void verwerk_data();
    void verwerk();

private:
    QTemporaryDir m_dir;
    QString m_oldCwd;
};

void TstOpdrachtregel::initTestCase()
{
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("school/set")));
    m_oldCwd = QDir::currentPath();
    QDir::setCurrent(m_dir.filePath(QStringLiteral("school")));
}

void TstOpdrachtregel::cleanupTestCase()
{
    QDir::setCurrent(m_oldCwd);
}

void TstOpdrachtregel::cleanup()
{
    Mappen::setVragenMap({});
}

void TstOpdrachtregel::verwerk_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<int>("exit"); // -1: the program starts
    QTest::addColumn<QString>("set"); // the set looked in first, below the test's folder
    // Read once the windowing toolkit took its own options; else answered without a display.
    QTest::addColumn<bool>("window");
    QTest::addColumn<QString>("said"); // standard output (exit 0) or error holds this

    const QString none;
    QTest::addRow("nothing") << QStringList {} << -1 << none << true << none;
    QTest::addRow("a set") << QStringList {"--vragen", m_dir.filePath("school/set")} << -1
                           << "/school/set" << true << none;
    QTest::addRow("a set with =") << QStringList {"--vragen=" + m_dir.filePath("school/set/")} << -1
                                  << "/school/set" << true << none;
    QTest::addRow("a set below the current directory")
            << QStringList {"--vragen", "set"} << -1 << "/school/set" << true << none;
    // The questions come from further down the list.
    QTest::addRow("a set that is not there")
            << QStringList {"--vragen", "weg"} << -1 << "/school/weg" << true
            << "de vragenset \"" + m_dir.path() + "/school/weg\" is geen map";
    // What follows --vragen is its folder, whatever it looks like.
    QTest::addRow("a set named like an option") << QStringList {"--vragen", "--help"} << -1
                                                << "/school/--help" << true << "is geen map";
    QTest::addRow("no folder after --vragen")
            << QStringList {"--vragen"} << 2 << none << false << "na \"--vragen\" hoort een map";
    QTest::addRow("unknown option") << QStringList {"--vraag", "set"} << 2 << none << true
                                    << "onbekende optie of argument \"--vraag\"";
    QTest::addRow("a stray argument")
            << QStringList {"set"} << 2 << none << false << "onbekende optie of argument \"set\"";

    // Without a window: told before a display is needed, refused alike.
    QTest::addRow("help") << QStringList {"--help"} << 0 << none << false
                          << "  1. de vragenset van --vragen MAP;";
    QTest::addRow("help, short") << QStringList {"-h"} << 0 << none << false
                                 << "Gebruik: tumbelo [--vragen MAP] [--controleer]";
    QTest::addRow("version") << QStringList {"-v"} << 0 << none << false << "tumbelo ";
    QTest::addRow("the check with an unknown option")
            << QStringList {"--controleer", "--stil"} << 2 << none << false
            << "onbekende optie of argument \"--stil\"\nZie \"tumbelo --help\" voor de opties.";
    QTest::addRow("a value given to the check")
            << QStringList {"--controleer=ja"} << 2 << none << false
            << "bij \"--controleer\" hoort geen waarde";
    // The windowing toolkit's own options are its to take, never read letter by letter:
    // "-reverse" holds a "v". Here no toolkit took it first.
    QTest::addRow("an option of the windowing toolkit")
            << QStringList {"-reverse"} << 2 << none << true
            << "onbekende optie of argument \"-reverse\"";
}

void TstOpdrachtregel::verwerk()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exit);
    QFETCH(QString, set);
    QFETCH(bool, window);
    QFETCH(QString, said);

    const QStringList all = QStringList {QStringLiteral("tumbelo")} + arguments;
    QCOMPARE(Opdrachtregel::zonderVenster(all), !window);

    QString out, err;
    QTextStream uit(&out), fouten(&err);
    const std::optional<int> einde = Opdrachtregel::verwerk(all, uit, fouten);
    QCOMPARE(einde.value_or(-1), exit);
    QCOMPARE(Mappen::vragenMap(), set.isEmpty() ? QString() : m_dir.path() + set);
    if (!set.isEmpty())
        QCOMPARE(Mappen::vragenMappen().first(), m_dir.path() + set);

    // Only an answer asked for goes to standard output; a complaint goes to standard error.
    const QString &gezegd = exit == 0 ? out : err;
    QCOMPARE(exit == 0 ? err : out, QString());
    if (said.isEmpty())
        QCOMPARE(gezegd, QString());
    else
        QVERIFY2(gezegd.contains(said), qPrintable(gezegd));
}

QTEST_GUILESS_MAIN(TstOpdrachtregel)
#include "tst_opdrachtregel.moc"
