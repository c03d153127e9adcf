// The child's program's command line: what it accepts, what it refuses, where it looks.
#include "app/Opdrachtregel.h"
#include "toolkit/core/Folders.h"

#include <QDir>
#include <QTemporaryDir>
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

    QTest::addRow("nothing") << QStringList {} << -1 << QString();
    QTest::addRow("a set") << QStringList {"--vragen", m_dir.filePath("school/set")} << -1
                           << "/school/set";
    QTest::addRow("a set with =") << QStringList {"--vragen=" + m_dir.filePath("school/set/")} << -1
                                  << "/school/set";
    QTest::addRow("a set below the current directory")
            << QStringList {"--vragen", "set"} << -1 << "/school/set";
    // Said on standard error; the questions come from further down the list.
    QTest::addRow("a set that is not there")
            << QStringList {"--vragen", "weg"} << -1 << "/school/weg";
    QTest::addRow("no folder after --vragen") << QStringList {"--vragen"} << 2 << QString();
    QTest::addRow("unknown option") << QStringList {"--vraag", "set"} << 2 << QString();
    QTest::addRow("a stray argument") << QStringList {"set"} << 2 << QString();
}

void TstOpdrachtregel::verwerk()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exit);
    QFETCH(QString, set);

    const std::optional<int> einde
            = Opdrachtregel::verwerk(QStringList {QStringLiteral("tumbelo")} + arguments);
    QCOMPARE(einde.value_or(-1), exit);
    QCOMPARE(Mappen::vragenMap(), set.isEmpty() ? QString() : m_dir.path() + set);
    if (!set.isEmpty())
        QCOMPARE(Mappen::vragenMappen().first(), m_dir.path() + set);
}

QTEST_GUILESS_MAIN(TstOpdrachtregel)
#include "tst_opdrachtregel.moc"
