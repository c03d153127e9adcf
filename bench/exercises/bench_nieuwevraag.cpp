// How long NieuweVraag takes to put up a question (choosing and reading the line, loading its
// pictures), alone and with the paint that follows, for each exercise, on the real question files
// and pictures; measured by Qt Test. Runs on the offscreen platform unless another is asked for.
//
//   bench_nieuwevraag [--folder DIR] [Qt Test options, e.g. -median 5] [nieuweVraag]
//
// DIR holds Beeld, Geluid and Data (default: the build's program folder).
#include "exercises/screens/frmTumbelo1.h"
#include "exercises/screens/frmTumbelo2.h"
#include "media/Geluid.h"
#include "toolkit/Application.h"
#include "toolkit/core/Error.h"
#include "toolkit/core/Folders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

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
