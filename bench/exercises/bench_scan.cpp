// Prints how evenly switch play steps, and how soon a switch's press is heard, on exercise 1 with
// the real question files and pictures and the program's own timers:
//   - the drift of the automatic step over a run of `--seconds` (default 60) with one switch at
//     `--scantijd` (default 2 s): each step's length against the scan time, and how far the ring
//     stands from where whole steps would put it at the end of each run of steps. After two
//     rounds the ring rests; a press wakes it as a child would, and a new run begins;
//   - from a switch let go (a press counts when it comes up) with the ring on an answer, to the
//     first sample of the right or wrong sound at the device, over `--vragen` (default 20)
//     answers, the ring stepping every 0.5 s meanwhile.
// Speech is off: a step waits for the name to be said, and this measures the clock alone.
//
//   bench_scan [--folder DIR] [--seconds N] [--scantijd S] [--vragen N]
//
// DIR holds Beeld, Geluid and Data (default: the build's program folder). SDL picks the sound
// card as the program would (SDL_AUDIODRIVER chooses another); without one it plays into the
// dummy driver. Runs on the offscreen platform unless another is asked for.
#include "Measure.h"

#include "exercises/screens/frmTumbelo1.h"
#include "media/AudioStream.h"
#include "media/Voorlezen.h"
#include "toolkit/Application.h"
#include "toolkit/Dialogs.h"
#include "toolkit/core/Algemeen.h"
#include "toolkit/core/Folders.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <chrono>
#include <cmath>
#include <cstdio>

using Measure::spinUntil;
using Media::AudioStream;
using Clock = AudioStream::Clock;

namespace {

double msSince(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// A switch held down for 100 ms and let go, to the window with the keys, stamped as the X server
// stamps its events. Returns when it was let go.
Clock::time_point pressSwitch(QWindow *window, const QElapsedTimer &events)
{
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    down.setTimestamp(ulong(events.elapsed()));
    QCoreApplication::sendEvent(window, &down);
    spinUntil([] { return false; }, 100);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    up.setTimestamp(ulong(events.elapsed()));
    const Clock::time_point letGo = Clock::now();
    QCoreApplication::sendEvent(window, &up);
    return letGo;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Toolkit::Application app(argc, argv);

    const QStringList args = app.arguments();
    const Measure::ExerciseRun run(args, QStringLiteral(TUMBELO_RUN_DIR), 20);
    const QString folder = run.folder;
    const int questions = run.questions;
    const int seconds
            = std::max(5, Measure::option(args, "--seconds", QStringLiteral("60")).toInt());
    const int stepMs
            = int(std::clamp(Measure::option(args, "--scantijd", QStringLiteral("2")).toDouble(),
                             0.5, 10.0)
                  * 1000);
    Toolkit::setApplicationFolder(folder);
    QDir::setCurrent(folder);
    Toolkit::DialogAnswers answers;
    answers.yesNo = [](const QString &, const QString &) {
        return true;
    };
    Toolkit::setDialogAnswersForTests(answers);
    Media::Voorlezen::instance().zetAan(false);
    AudioStream &stream = AudioStream::instance();
    Measure::printStream(stream);

    QElapsedTimer events; // the X server's clock of key events
    events.start();
    // Every time the ring comes to a control, by a step or by a press.
    std::vector<std::pair<Clock::time_point, QWidget *>> lit;
    QObject::connect(qApp, &QApplication::focusChanged, [&lit](QWidget *, QWidget *now) {
        if (now)
            lit.emplace_back(Clock::now(), now);
    });

    // 1. The drift: the ring left to step over the answers of one question.
    Algemeen::Schakelspel.schakelaar = Instellingen::Schakelaar::Een;
    Algemeen::Schakelspel.scantijdMs = stepMs;
    auto *screen = new frmTumbelo1;
    screen->Show();
    screen->setGeometry(0, 0, 1280, 1024);
    screen->activateWindow();
    spinUntil([screen] { return QGuiApplication::focusWindow() == screen->windowHandle(); }, 2000);
    QTest::mouseClick(screen->cmdStarten, Qt::LeftButton);
    spinUntil([] { return false; }, 500);

    std::vector<double> steps; // each step's length less the scan time
    std::vector<double> runEnds; // where each run of steps ends against whole steps
    const auto start = Clock::now();
    lit.clear();
    Clock::time_point runStart = pressSwitch(screen->windowHandle(), events);
    while (msSince(start, Clock::now()) < seconds * 1000.0) {
        // A run: the press lights the first answer, where the focus stood already; seven steps
        // and the rest on the first follow, a whole step apart from the press on.
        spinUntil([&lit] { return lit.size() >= 8; }, 12 * stepMs);
        if (lit.size() < 8) {
            std::printf("the ring stopped stepping\n");
            return 1;
        }
        for (size_t i = 0; i < 8; ++i)
            steps.push_back(msSince(i == 0 ? runStart : lit[i - 1].first, lit[i].first) - stepMs);
        runEnds.push_back(msSince(runStart, lit[7].first) - 8.0 * stepMs);
        spinUntil([] { return false; }, 300);
        lit.clear();
        runStart = pressSwitch(screen->windowHandle(), events);
    }
    std::sort(steps.begin(), steps.end());
    double total = 0;
    for (double s : steps)
        total += s;
    std::printf("scan step of %d ms, %zu steps over %d s: each step off by min %+.1f, median "
                "%+.1f, max %+.1f ms; together %+.1f ms\n",
                stepMs, steps.size(), seconds, steps.front(), steps[steps.size() / 2], steps.back(),
                total);
    std::sort(runEnds.begin(), runEnds.end());
    std::printf("end of each run of 8 steps against whole steps from the press: min %+.1f, "
                "median %+.1f, max %+.1f ms (%zu runs)\n",
                runEnds.front(), runEnds[runEnds.size() / 2], runEnds.back(), runEnds.size());
    screen->Unload();
    spinUntil([] { return false; }, 200);

    // 2. From a press on an answer to its sound.
    Algemeen::Schakelspel.scantijdMs = 500;
    screen = new frmTumbelo1;
    screen->Show();
    screen->setGeometry(0, 0, 1280, 1024);
    screen->activateWindow();
    spinUntil([screen] { return QGuiApplication::focusWindow() == screen->windowHandle(); }, 2000);
    QTest::mouseClick(screen->cmdStarten, Qt::LeftButton);
    std::vector<double> heard;
    int silent = 0;
    const auto litNow = [&lit](auto &&what) {
        return !lit.empty() && what(lit.back().second);
    };
    for (int q = 0; q < questions; ++q) {
        // Chosen on the second step: the ring stands on an answer, said and seen.
        lit.clear();
        spinUntil([&] {
            return lit.size() >= 2
                   && litNow([screen](QWidget *w) { return w != screen->cmdVolgende; });
        });
        const Clock::time_point letGo = pressSwitch(screen->windowHandle(), events);
        if (spinUntil([&] { return stream.lastEffectTime() > letGo; }, 3000))
            heard.push_back(msSince(letGo, stream.lastEffectTime()));
        else
            ++silent;
        if (q + 1 == questions)
            break;
        // Volgende lit, pressed; after the tenth, "EINDE !" says yes and Starten comes. The
        // program puts the focus there before the ring has begun on it: a press then would only
        // begin the row, so it waits for a step.
        const auto onButton = [screen] {
            const QWidget *w = QApplication::focusWidget();
            return w == screen->cmdVolgende || w == screen->cmdStarten;
        };
        spinUntil(onButton);
        spinUntil([] { return false; }, 600);
        for (int tries = 0; tries < 3 && onButton(); ++tries) {
            pressSwitch(screen->windowHandle(), events);
            spinUntil([&] { return !onButton(); }, 1000);
        }
    }
    const std::string tail = "heard, " + std::to_string(silent) + " not";
    Measure::printTimes("switch let go on an answer to the first sample of its sound", heard,
                        tail.c_str());
    screen->Unload();
    spinUntil([] { return false; }, 100);
    std::fflush(stdout);
    Toolkit::endProgram();
    return 0;
}
