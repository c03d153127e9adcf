// Prints how soon the exercise screens' speech is heard, on the real question files and pictures:
//   - exercise 2: from the question shown (the click on "Starten" or "Volgende" handled and the
//     screen painted) to the first sample of its name at the device, for a name not synthesised
//     before (the cache emptied each time) and for questions as a series brings them;
//   - exercise 1: from the end of the pointer's 0.4 s rest on an answer (the name asked for) to
//     its first sample;
// and the peak memory after both. With --uit the same runs with speech switched off, for the
// memory it costs.
//
//   bench_voorlezen_scherm [--folder DIR] [--vragen N, default 20] [--uit]
//
// DIR holds Beeld, Geluid and Data (default: the build's program folder). Needs espeak-ng with its
// Dutch voice. SDL picks the sound card as the program would (SDL_AUDIODRIVER chooses another
// driver); without one it runs on the dummy driver, which takes the samples at the same pace.
// Runs on the offscreen platform unless another is asked for.
#include "Measure.h"

#include "exercises/screens/frmTumbelo1.h"
#include "exercises/screens/frmTumbelo2.h"
#include "media/AudioStream.h"
#include "media/Geluid.h"
#include "media/Voorlezen.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Timer.h"
#include "toolkit/core/Algemeen.h"
#include "toolkit/core/Folders.h"

#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <string>

using Measure::spinUntil;
using Measure::statusMb;
using Media::AudioStream;
using Media::Voorlezen;
using Clock = AudioStream::Clock;

namespace {

bool speechOn = true;

void idle(int ms)
{
    spinUntil([] { return false; }, ms);
}

double msSince(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(AudioStream::instance().lastVoiceTime() - t)
            .count();
}

struct Figures
{
    std::vector<double> ms;
    int silent = 0;
    void print(const char *what) const
    {
        const std::string tail = "heard, " + std::to_string(silent) + " not";
        Measure::printTimes(what, ms, tail.c_str());
    }
};

bool synthesising()
{
    return !Voorlezen::instance().findChildren<QProcess *>().isEmpty();
}

// Handles events until the stream starts an utterance other than the one at `before`.
bool voiceAfter(qint64 before)
{
    return speechOn
           && spinUntil([&] { return AudioStream::instance().lastVoiceFrame() != before; }, 5000);
}

template<class S>
S *openScreen()
{
    auto *screen = new S;
    screen->Show();
    // A 1280 x 1024 display, as on a school computer.
    screen->setGeometry(0, 0, 1280, 1024);
    idle(500);
    // The pointer in the window, on the backdrop in its corner.
    QTest::mouseMove(screen->windowHandle(), QPoint(1, 1));
    return screen;
}

// The question on view answered right, and the next one put up with "Volgende" (or the series
// started again after its end, which the program's own box would ask).
template<class S>
void answerAndGoOn(S *screen, int right)
{
    QTest::mouseClick(screen->imgAntwoord[right], Qt::LeftButton);
    idle(50);
    if (screen->cmdVolgende->isVisible())
        QTest::mouseClick(screen->cmdVolgende, Qt::LeftButton);
}

void exercise2(int questions, bool afresh, Figures &fromShown, Figures &fromClick)
{
    auto *screen = openScreen<frmTumbelo2>();
    QPushButton *next = screen->cmdStarten;
    for (int q = 0; q < questions; ++q) {
        if (afresh && speechOn) {
            Voorlezen::setProgramForTests(Voorlezen::instance().program());
            spinUntil([] { return !synthesising(); });
        }
        // The last name has had its say; the stream is free.
        idle(800);
        const qint64 before = AudioStream::instance().lastVoiceFrame();
        const auto clicked = Clock::now();
        QTest::mouseClick(next, Qt::LeftButton);
        screen->repaint();
        const auto shown = Clock::now();
        if (voiceAfter(before)) {
            fromShown.ms.push_back(msSince(shown));
            fromClick.ms.push_back(msSince(clicked));
        } else {
            ++fromShown.silent;
        }
        QTest::mouseClick(screen->imgAntwoord[screen->txtAntwoord.toInt() - 1], Qt::LeftButton);
        if (screen->cmdStarten->isVisible()) {
            idle(3000); // the end text
            next = screen->cmdStarten;
        } else {
            next = screen->cmdVolgende;
        }
    }
    screen->Unload();
    idle(100);
}

void exercise1(int questions, Figures &fromRest, Figures &fromArrival)
{
    auto *screen = openScreen<frmTumbelo1>();
    Clock::time_point asked;
    const QMetaObject::Connection c = QObject::connect(&Voorlezen::instance(), &Voorlezen::gevraagd,
                                                       [&asked] { asked = Clock::now(); });
    QTest::mouseClick(screen->cmdStarten, Qt::LeftButton);
    for (int q = 0; q < questions; ++q) {
        // The child looks a moment before pointing: the names are synthesised meanwhile.
        idle(800);
        int right = 0;
        while (screen->lblAntwoord[right]->text() != screen->lblOplossing->text() && right < 3)
            ++right;
        const int pointed = (right + 1 + q) % 4;
        Toolkit::Label *name = screen->lblAntwoord[pointed];
        const qint64 before = AudioStream::instance().lastVoiceFrame();
        asked = {};
        QTest::mouseMove(screen->windowHandle(), name->mapTo(screen, name->rect().center()));
        const auto arrived = Clock::now();
        // The rest timer ends the rest in its own time.
        if (!speechOn || !spinUntil([&] { return asked != Clock::time_point {}; }, 2000)) {
            ++fromRest.silent;
        } else if (voiceAfter(before)) {
            fromRest.ms.push_back(msSince(asked));
            fromArrival.ms.push_back(msSince(arrived));
        } else {
            ++fromRest.silent;
        }
        idle(700);
        answerAndGoOn(screen, right);
        QTest::mouseMove(screen->windowHandle(), QPoint(1, 1));
        if (screen->cmdStarten->isVisible()) {
            idle(3000); // the end text
            QTest::mouseClick(screen->cmdStarten, Qt::LeftButton);
        }
    }
    QObject::disconnect(c);
    screen->Unload();
    idle(100);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Toolkit::Application app(argc, argv);

    const Measure::ExerciseRun run(app.arguments(), QStringLiteral(TUMBELO_RUN_DIR), 20);
    const QString folder = run.folder;
    const int questions = run.questions;
    const bool off = app.arguments().contains(QLatin1String("--uit"));
    Toolkit::setApplicationFolder(folder);
    QDir::setCurrent(folder);
    // The right/wrong sounds would hold each answer 0.4 s; they have a benchmark of their own.
    Geluid::setPlayerForTests([](const QByteArray &) {});
    // The "EINDE !" box is answered by the program's own dialog seam: yes.
    Toolkit::DialogAnswers answers;
    answers.yesNo = [](const QString &, const QString &) {
        return true;
    };
    Toolkit::setDialogAnswersForTests(answers);

    AudioStream &stream = AudioStream::instance();
    Measure::printStream(stream);
    Voorlezen &reader = Voorlezen::instance();
    spinUntil([] { return !synthesising(); });
    if (!reader.beschikbaar()) {
        std::printf("espeak-ng with its Dutch voice is not available: nothing to measure\n");
        Toolkit::endProgram();
        return 1;
    }
    speechOn = !off;
    reader.zetAan(speechOn);
    const double peakBefore = statusMb("VmHWM:");
    std::printf("speech %s; before the screens: peak %.1f MB\n", off ? "off" : "on", peakBefore);

    // The same course either way, so that the peaks compare.
    Figures shownAfresh, clickAfresh, shown, click, rest, arrival;
    exercise2(questions, true, shownAfresh, clickAfresh);
    exercise2(questions, false, shown, click);
    exercise1(questions, rest, arrival);
    if (speechOn) {
        shownAfresh.print(
                "exercise 2, name not synthesised before: question shown to first sample");
        clickAfresh.print("exercise 2, name not synthesised before: click to first sample");
        shown.print("exercise 2, as a series brings them: question shown to first sample");
        rest.print("exercise 1: end of the rest to first sample");
        arrival.print("exercise 1: pointer arrived to first sample (the rest included)");
    }
    std::printf("peak memory after %d questions of exercise 2 twice and of exercise 1: %.1f MB "
                "(+%.1f MB)\n",
                questions, statusMb("VmHWM:"), statusMb("VmHWM:") - peakBefore);
    std::fflush(stdout);
    Toolkit::endProgram();
    return 0;
}
