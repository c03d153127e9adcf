// How long NieuweVraag takes to put up a question (choosing and reading the line, loading its
// pictures), alone and with the paint that follows, for each exercise, on the real question files
// and pictures; and how long a key takes to answer one, painted; measured by Qt Test. Runs on the
// offscreen platform unless another is asked for.
//
//   bench_nieuwevraag [--folder DIR] [Qt Test options, e.g. -median 5] [nieuweVraag]
//
// DIR holds Beeld, Geluid and Data (default: the build's program folder).
#include "exercises/screens/frmTumbelo1.h"
#include "exercises/screens/frmTumbelo2.h"
#include "media/Geluid.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/core/Error.h"
#include "toolkit/core/Folders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

// Reaches the course of the series as the exercise screens themselves do.
template<class Oefening>
class Timed : public Oefening
{
public:
    using Oefening::NieuweVraag;
    using Oefening::reeks;
};

template<class Oefening>
Timed<Oefening> *openScreen()
{
    auto *screen = new Timed<Oefening>;
    screen->Show();
    // A 1280 x 1024 display, as on a school computer.
    screen->setGeometry(0, 0, 1280, 1024);
    // The child clicks Starten when the screen is up: let the display finish drawing it.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    return screen;
}

// One question after another, as Volgende puts them up: each on the next line of the file.
template<class Oefening>
void measure(bool painted)
{
    Timed<Oefening> *screen = openScreen<Oefening>();
    try {
        screen->NieuweVraag(); // the series' first question chooses its line at random
        screen->reeks.volgende();
        if (painted) {
            QBENCHMARK {
                screen->NieuweVraag();
                screen->repaint();
            }
        } else {
            QBENCHMARK {
                screen->NieuweVraag();
            }
        }
    } catch (const Toolkit::Error &error) {
        screen->Unload();
        QFAIL(qPrintable(error.logLine()));
    }
    screen->Unload();
}

// The first question on a screen just opened, its pictures not yet read: it happens once, too
// seldom for a repeated measurement and too quickly for one at millisecond resolution, so it is
// timed in nanoseconds and handed to Qt Test as the result.
template<class Oefening>
void measureFirst()
{
    Timed<Oefening> *screen = openScreen<Oefening>();
    QElapsedTimer clock;
    try {
        clock.start();
        screen->NieuweVraag();
        QTest::setBenchmarkResult(qreal(clock.nsecsElapsed()), QTest::WalltimeNanoseconds);
    } catch (const Toolkit::Error &error) {
        screen->Unload();
        QFAIL(qPrintable(error.logLine()));
    }
    screen->Unload();
}

// From a key pressed on a question to its answer judged and painted: as the window gets the key
// from the X server, through the chooser and the feedback guard. Each key answers a fresh
// question, so the median of many single presses is handed to Qt Test as the result.
template<class Oefening>
void measureKey(Qt::Key key)
{
    std::vector<qint64> times;
    ulong stamp = 0;
    // Nine answers a series, so that the end message never asks; a fresh screen for the next.
    for (int series = 0; series < 5; ++series) {
        Timed<Oefening> *screen = openScreen<Oefening>();
        screen->activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), screen->windowHandle());
        try {
            for (int i = 0; i < 9; ++i) {
                screen->NieuweVraag();
                screen->repaint();
                // Each key well after the last answer, on the events' own clock, as a child's.
                stamp += 5000;
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                press.setTimestamp(stamp);
                QElapsedTimer clock;
                clock.start();
                QCoreApplication::sendEvent(screen->windowHandle(), &press);
                screen->repaint();
                times.push_back(clock.nsecsElapsed());
                // The key answered: the count of questions made moved on.
                QCOMPARE(screen->lblMaxScore->text(), QString::number(i + 1));
                screen->reeks.volgende();
            }
        } catch (const Toolkit::Error &error) {
            screen->Unload();
            QFAIL(qPrintable(error.logLine()));
        }
        screen->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    QTest::setBenchmarkResult(qreal(times[times.size() / 2]), QTest::WalltimeNanoseconds);
}

} // namespace

class BenchNieuweVraag : public QObject
{
    Q_OBJECT
public:
    explicit BenchNieuweVraag(QString folder) : m_folder(std::move(folder)) { }

private slots:
    void initTestCase();
    void firstQuestion_data();
    void firstQuestion();
    void nieuweVraag_data();
    void nieuweVraag();
    void keyAnswers_data();
    void keyAnswers();

private:
    QString m_folder;
};

void BenchNieuweVraag::initTestCase()
{
    QVERIFY2(QDir(m_folder).exists(QStringLiteral("Beeld")), qPrintable(m_folder));
    Toolkit::setApplicationFolder(m_folder);
    QDir::setCurrent(m_folder);
    Geluid::setPlayerForTests([](const QByteArray &) {});
}

void BenchNieuweVraag::firstQuestion_data()
{
    QTest::addColumn<int>("oefening");
    QTest::addRow("oefening 1") << 1;
    QTest::addRow("oefening 2") << 2;
}

void BenchNieuweVraag::firstQuestion()
{
    QFETCH(int, oefening);
    if (oefening == 1)
        measureFirst<frmTumbelo1>();
    else
        measureFirst<frmTumbelo2>();
}

void BenchNieuweVraag::nieuweVraag_data()
{
    QTest::addColumn<int>("oefening");
    QTest::addColumn<bool>("painted");
    QTest::addRow("oefening 1") << 1 << false;
    QTest::addRow("oefening 1, painted") << 1 << true;
    QTest::addRow("oefening 2") << 2 << false;
    QTest::addRow("oefening 2, painted") << 2 << true;
}

void BenchNieuweVraag::nieuweVraag()
{
    QFETCH(int, oefening);
    QFETCH(bool, painted);
    if (oefening == 1)
        measure<frmTumbelo1>(painted);
    else
        measure<frmTumbelo2>(painted);
}

void BenchNieuweVraag::keyAnswers_data()
{
    QTest::addColumn<int>("oefening");
    QTest::addColumn<int>("key");
    QTest::addRow("oefening 1, key 2") << 1 << int(Qt::Key_2);
    QTest::addRow("oefening 2, key 3") << 2 << int(Qt::Key_3);
}

void BenchNieuweVraag::keyAnswers()
{
    QFETCH(int, oefening);
    QFETCH(int, key);
    if (oefening == 1)
        measureKey<frmTumbelo1>(Qt::Key(key));
    else
        measureKey<frmTumbelo2>(Qt::Key(key));
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Toolkit::Application app(argc, argv);

    // --folder is ours; everything else is Qt Test's.
    QStringList args = app.arguments();
    QString folder = QStringLiteral(TUMBELO_RUN_DIR);
    const qsizetype at = args.indexOf(QStringLiteral("--folder"));
    if (at > 0 && at + 1 < args.size()) {
        folder = QDir(args.at(at + 1)).absolutePath();
        args.remove(at, 2);
    }
    BenchNieuweVraag bench(folder);
    return QTest::qExec(&bench, args);
}

#include "bench_nieuwevraag.moc"
