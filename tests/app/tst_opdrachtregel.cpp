// The child's program's command line: what it accepts, what it refuses, where it looks.
#include "app/Opdrachtregel.h"
#include "toolkit/core/Algemeen.h"
#include "toolkit/core/Folders.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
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
    void schakelspelUitHetBestand_data();
    void schakelspelUitHetBestand();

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
    Algemeen::Configuratie = {};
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

    // Switch play: a value that cannot be taken is a mistake to correct at once.
    QTest::addRow("one switch") << QStringList {"--schakelaar", "1", "--scantijd", "1,5"} << -1
                                << none << true << none;
    QTest::addRow("a scan time of 0") << QStringList {"--scantijd", "0"} << 2 << none << true
                                      << "--scantijd moet een aantal seconden van 0,5 tot 10 zijn";
    QTest::addRow("a scan time in words")
            << QStringList {"--scantijd=abc"} << 2 << none << true << "niet \"abc\"";
    QTest::addRow("a scan time of 99")
            << QStringList {"--scantijd", "99"} << 2 << none << true << "niet \"99\"";
    QTest::addRow("three switches") << QStringList {"--schakelaar", "3"} << 2 << none << true
                                    << "--schakelaar moet 0 (muis en toetsen), 1 of 2";
    QTest::addRow("one threshold") << QStringList {"--drempel", "0.05"} << 2 << none << true
                                   << "--drempel moet twee aantallen seconden zijn";
    // A classroom's exercise: a mistake in it is one of typing too.
    QTest::addRow("the second exercise")
            << QStringList {"--klas", "--oefening", "2"} << -1 << none << true << none;
    QTest::addRow("a third exercise") << QStringList {"--oefening=3"} << 2 << none << true
                                      << "--oefening moet 1 of 2 zijn, niet \"3\"";
    QTest::addRow("a value given to --klas") << QStringList {"--klas=ja"} << 2 << none << false
                                             << "bij \"--klas\" hoort geen waarde";
    QTest::addRow("no value after --scantijd") << QStringList {"--scantijd"} << 2 << none << false
                                               << "na \"--scantijd\" hoort een waarde";

    // Without a window: told before a display is needed, refused alike.
    QTest::addRow("help") << QStringList {"--help"} << 0 << none << false
                          << "  1. de vragenset van --vragen MAP;";
    QTest::addRow("help, short") << QStringList {"-h"} << 0 << none << false
                                 << "Gebruik: tumbelo [--vragen MAP] [--schakelaar 0|1|2]";
    QTest::addRow("version") << QStringList {"-v"} << 0 << none << false << "tumbelo ";
    QTest::addRow("the settings") << QStringList {"--instellingen", "--vragen", "set"} << 0 << none
                                  << false << "\nvragen=set\n";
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

// What a therapist wrote in the configuration file holds unless the command line says otherwise;
// what cannot be taken from it is one line on standard error, and the program plays on.
void TstOpdrachtregel::schakelspelUitHetBestand_data()
{
    QTest::addColumn<QByteArray>("bestand");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QList<int>>("spel"); // schakelaar, scantijd, stuiter, dubbel (ms)
    QTest::addColumn<QString>("said");

    QTest::addRow("from the file")
            << QByteArray("[algemeen]\nschakelaar=1\nscantijd=3\ndrempel=0.1,0.5\n")
            << QStringList {} << QList<int> {1, 3000, 100, 500} << QString();
    QTest::addRow("the command line wins")
            << QByteArray("[algemeen]\nschakelaar=1\nscantijd=3\n")
            << QStringList {"--schakelaar", "2"} << QList<int> {2, 3000, 50, 300} << QString();
    QTest::addRow("a bad value in the file")
            << QByteArray("[algemeen]\nschakelaar=1\nscantijd=abc\n") << QStringList {}
            << QList<int> {1, 2000, 50, 300}
            << "tumbelo.conf: [algemeen] scantijd moet een aantal seconden van 0,5 tot 10 zijn, "
               "niet \"abc\"; de standaardwaarde geldt";
    QTest::addRow("no file") << QByteArray() << QStringList {} << QList<int> {0, 2000, 50, 300}
                             << QString();
}

void TstOpdrachtregel::schakelspelUitHetBestand()
{
    QFETCH(QByteArray, bestand);
    QFETCH(QStringList, arguments);
    QFETCH(QList<int>, spel);
    QFETCH(QString, said);

    QTemporaryDir config;
    const QByteArray was = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const auto terug = qScopeGuard([&was] { qputenv("XDG_CONFIG_HOME", was); });
    if (!bestand.isEmpty()) {
        QVERIFY(QDir(config.path()).mkpath(QStringLiteral("tumbelo")));
        QFile f(config.filePath(QStringLiteral("tumbelo/tumbelo.conf")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bestand);
    }

    QString out, err;
    QTextStream uit(&out), fouten(&err);
    const QStringList all = QStringList {QStringLiteral("tumbelo")} + arguments;
    QCOMPARE(Opdrachtregel::verwerk(all, uit, fouten).value_or(-1), -1);
    const Instellingen::Schakelspel &s = Algemeen::Schakelspel;
    QCOMPARE((QList<int> {int(s.schakelaar), s.scantijdMs, s.stuiterMs, s.dubbelMs}), spel);
    if (said.isEmpty())
        QCOMPARE(err, QString());
    else
        QVERIFY2(err.contains(said) && err.count(QLatin1Char('\n')) == 1, qPrintable(err));
}

QTEST_GUILESS_MAIN(TstOpdrachtregel)
#include "tst_opdrachtregel.moc"
