// Prints what recorded voices cost on exercise 2, on the real question files and pictures, with
// all 23 names of the shipped tumbelo2.txt spoken in (1.2 s each, as the question maker stores
// them) in a question set of its own:
//   - from the question shown (the click on "Starten" or "Volgende" handled and the screen
//     painted) to the first sample of its recorded name at the device, each question with nothing
//     read before (the reader started anew), so that the voice is read as the question goes up;
//   - the memory of the 23 voices read: what the reader keeps, and the resident size it adds.
//
//   bench_eigen_stem [--folder DIR] [--vragen N, default 20]
//
// DIR holds Beeld, Geluid and Data (default: the build's program folder). Needs no espeak-ng:
// every name has a voice. SDL picks the sound card as the program would (SDL_AUDIODRIVER chooses
// another driver); without one it runs on the dummy driver. Runs on the offscreen platform unless
// another is asked for.
#include "Measure.h"

#include "exercises/logic/Vraagregel.h"
#include "exercises/screens/frmTumbelo2.h"
#include "media/AudioStream.h"
#include "media/Geluid.h"
#include "media/Voorlezen.h"
#include "media/logic/Stembewerking.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialogs.h"
#include "toolkit/core/Folders.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <cstdio>

using Measure::spinUntil;
using Measure::statusMb;
using Media::AudioStream;
using Media::Voorlezen;
using Clock = AudioStream::Clock;

namespace {

void idle(int ms)
{
    spinUntil([] { return false; }, ms);
}

// A spoken name's stand-in: 1.2 s of a gliding tone, stored as the question maker stores voices.
QByteArray stem(int n)
{
    std::vector<float> mono(size_t(Stem::StemRate * 12 / 10));
    for (size_t i = 0; i < mono.size(); ++i)
        mono[i] = float(0.1
                        * std::sin(2 * M_PI * (200 + 5 * n + double(i) / 400) * double(i)
                                   / Stem::StemRate));
    return Stem::alsWav(mono);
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
    Toolkit::setApplicationFolder(folder);
    QDir::setCurrent(folder);
    Geluid::setPlayerForTests([](const QByteArray &) {});
    Toolkit::DialogAnswers answers;
    answers.yesNo = [](const QString &, const QString &) {
        return true;
    };
    Toolkit::setDialogAnswersForTests(answers);

    // The set: the shipped questions of exercise 2, and a voice for each of their names.
    QTemporaryDir set;
    QDir(set.path()).mkpath(QStringLiteral("Data"));
    QDir(set.path()).mkpath(QStringLiteral("Stem"));
    const QString vragen = folder + QStringLiteral("/Data/tumbelo2.txt");
    if (!QFile::copy(vragen, set.filePath(QStringLiteral("Data/tumbelo2.txt")))) {
        std::printf("no %s\n", qPrintable(vragen));
        return 1;
    }
    QStringList namen;
    const Toolkit::TextFile tekst = Oefeningen::leesBestand(vragen);
    for (qsizetype r = 0; r < std::min<qsizetype>(tekst.lines.size(), 23); ++r) {
        const QString naam = Oefeningen::splitsVelden(tekst.lines[r]).value(0);
        QFile uit(set.filePath(Mappen::stemBestand(naam)));
        if (uit.open(QIODevice::WriteOnly))
            uit.write(stem(int(r)));
        namen << naam;
    }
    Mappen::setVragenMap(set.path());

    AudioStream &stream = AudioStream::instance();
    Measure::printStream(stream);
    Voorlezen &reader = Voorlezen::instance();

    // Memory: the 23 voices read as the game reads them.
    const double rssBefore = statusMb("VmRSS:");
    reader.bereidNamenVoor(namen, set.path());
    size_t frames = 0;
    int gelezen = 0;
    for (const QString &naam : std::as_const(namen)) {
        if (const AudioStream::Voice voice = reader.opname(naam)) {
            frames += voice->size();
            ++gelezen;
        }
    }
    std::printf("%d recorded names read: %.1f MB of sound kept (float frames at %d Hz), "
                "resident +%.1f MB\n",
                gelezen, double(frames * sizeof(float)) / (1024 * 1024), AudioStream::SampleRate,
                statusMb("VmRSS:") - rssBefore);

    auto *screen = new frmTumbelo2;
    screen->Show();
    screen->setGeometry(0, 0, 1280, 1024);
    idle(500);
    QTest::mouseMove(screen->windowHandle(), QPoint(1, 1));
    std::vector<double> ms;
    int silent = 0;
    QPushButton *next = screen->cmdStarten;
    for (int q = 0; q < questions; ++q) {
        // Nothing read ahead of the click: the reader as at the start of a run.
        Voorlezen::setProgramForTests(reader.program());
        idle(1500); // the last name has had its say
        const auto clicked = Clock::now();
        QTest::mouseClick(next, Qt::LeftButton);
        screen->repaint();
        const auto shown = Clock::now();
        // The frame and the time of an utterance's start are set one after the other: the time
        // tells that it started.
        if (spinUntil([&] { return stream.lastVoiceTime() > clicked; }, 5000))
            ms.push_back(std::chrono::duration<double, std::milli>(stream.lastVoiceTime() - shown)
                                 .count());
        else
            ++silent;
        QTest::mouseClick(screen->imgAntwoord[screen->txtAntwoord.toInt() - 1], Qt::LeftButton);
        if (screen->cmdStarten->isVisible()) {
            idle(3000);
            next = screen->cmdStarten;
        } else {
            next = screen->cmdVolgende;
        }
    }
    const std::string tail = "heard, " + std::to_string(silent) + " not";
    Measure::printTimes("exercise 2, recorded name: question shown to first sample", ms,
                        tail.c_str());
    screen->Unload();
    idle(100);
    std::fflush(stdout);
    Toolkit::endProgram();
    return 0;
}
