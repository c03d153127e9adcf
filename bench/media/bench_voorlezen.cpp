// Prints what reading aloud costs: the time from a request to speak a name to its first sample at
// the device, for a name not synthesised yet (as when a question is put up) and for one
// synthesised ahead (as after a rest on an answer); the growth of the peak memory over series of
// questions with speech on; the CPU share while idle before and after speaking.
//
//     bench_voorlezen [rounds, default 20]
//
// Needs espeak-ng with its Dutch voice. The cache is emptied between rounds through the test seam.
// SDL picks the sound card as the program would (SDL_AUDIODRIVER chooses another driver); without
// one it runs on the dummy driver, which takes the samples at the same pace.
#include "Measure.h"

#include "media/AudioStream.h"
#include "media/Voorlezen.h"

#include "toolkit/Application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using Measure::cpuSeconds;
using Measure::spinUntil;
using Measure::statusMb;
using Media::AudioStream;
using Media::Voorlezen;

namespace {

// Sleeps in the event loop: processEvents with a time limit returns at once when nothing is
// pending, so a loop around it would measure its own spinning.
void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Figures
{
    std::vector<double> ms;
    void print(const char *what) const { Measure::printTimes(what, ms, "requests"); }
};

// How long zeg itself held the GUI thread, the last time.
double heldMs = 0;

// zeg(text) and the time until its first sample leaves for the device; -1 when none does.
double speak(Voorlezen &reader, const QString &text)
{
    const qint64 before = AudioStream::isOpen() ? AudioStream::instance().lastVoiceFrame() : -1;
    const auto asked = AudioStream::Clock::now();
    reader.zeg(text);
    heldMs = std::chrono::duration<double, std::milli>(AudioStream::Clock::now() - asked).count();
    if (!spinUntil([&] {
            return AudioStream::isOpen() && AudioStream::instance().lastVoiceFrame() != before;
        })) {
        std::printf("not heard: %s\n", qPrintable(text));
        return -1;
    }
    return std::chrono::duration<double, std::milli>(AudioStream::instance().lastVoiceTime()
                                                     - asked)
            .count();
}

bool synthesising(Voorlezen &reader)
{
    return !reader.findChildren<QProcess *>().isEmpty();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    const QStringList fruit = {QStringLiteral("appel"),       QStringLiteral("peer"),
                               QStringLiteral("banaan"),      QStringLiteral("druiven"),
                               QStringLiteral("sinaasappel"), QStringLiteral("citroen"),
                               QStringLiteral("kersen"),      QStringLiteral("aardbei"),
                               QStringLiteral("perzik"),      QStringLiteral("ananas"),
                               QStringLiteral("mango"),       QStringLiteral("kiwi"),
                               QStringLiteral("watermeloen"), QStringLiteral("kokosnoot"),
                               QStringLiteral("avocado"),     QStringLiteral("mandarijn"),
                               QStringLiteral("grapefruit"),  QStringLiteral("pruim"),
                               QStringLiteral("limoen"),      QStringLiteral("meloen"),
                               QStringLiteral("bosbessen")};

    // The stream first, as in the program, where the music has opened it long before.
    AudioStream &stream = AudioStream::instance();
    Measure::printStream(stream);
    QThread::msleep(300);
    idle(200);
    const double cpu0 = cpuSeconds();
    idle(3000);
    const double idleBefore = (cpuSeconds() - cpu0) / 3;
    const double peakBefore = statusMb("VmHWM:");
    std::printf("before speech: %.1f MB resident, peak %.1f MB\n", statusMb("VmRSS:"), peakBefore);

    Voorlezen &reader = Voorlezen::instance();
    spinUntil([&] { return !synthesising(reader); });
    if (!reader.beschikbaar()) {
        std::printf("espeak-ng with its Dutch voice is not available: nothing to measure\n");
        Toolkit::endProgram();
        return 1;
    }
    std::printf("synthesiser: %s\n", qPrintable(reader.program()));
    QObject::connect(&reader, &Voorlezen::stilGebleven, [](const QString &text) {
        std::printf("stayed silent: %s\n", qPrintable(text));
    });

    // Not synthesised yet: the first request for each name, the cache emptied between rounds.
    Figures fresh;
    Figures held;
    for (int round = 0; round < rounds; ++round) {
        Voorlezen::setProgramForTests(reader.program());
        spinUntil([&] { return !synthesising(reader); });
        const double ms = speak(reader, fruit[round % fruit.size()]);
        if (ms >= 0)
            fresh.ms.push_back(ms);
        held.ms.push_back(heldMs);
    }
    fresh.print("zeg, not synthesised, to first sample");
    held.print("zeg, not synthesised, holding the GUI thread (starting the process)");

    // Synthesised ahead: four names prepared, then one spoken a moment later.
    Figures ahead;
    for (int round = 0; round < rounds; ++round) {
        QStringList four;
        for (int i = 0; i < 4; ++i)
            four << fruit[(round * 4 + i) % fruit.size()];
        Voorlezen::setProgramForTests(reader.program());
        spinUntil([&] { return !synthesising(reader); });
        reader.bereidVoor(four);
        spinUntil([&] { return !synthesising(reader); });
        const double ms = speak(reader, four[round % 4]);
        if (ms >= 0)
            ahead.ms.push_back(ms);
    }
    ahead.print("zeg, synthesised ahead, to first sample");

    // Series as a child plays them: per question four names ahead, one spoken, the right one
    // after the answer; the end text behind the last name.
    QElapsedTimer clock;
    clock.start();
    for (int series = 0; series < 3; ++series) {
        for (int question = 0; question < 10; ++question) {
            QStringList four;
            for (int i = 0; i < 4; ++i)
                four << fruit[(series * 7 + question * 4 + i) % fruit.size()];
            reader.bereidVoor(four);
            speak(reader, four[question % 4]);
            idle(300);
            speak(reader, four[(question + 1) % 4]);
        }
        reader.zegNa(QStringLiteral("Je hebt %1 punten behaald.")
                             .arg(QStringList({QStringLiteral("zeven"), QStringLiteral("tien"),
                                               QStringLiteral("nul")})[series]));
        reader.zegNa(QStringLiteral("Wil je nog eens oefenen ?"));
        idle(4000);
    }
    std::printf("3 series of 10 questions with speech in %.1f s\n", double(clock.elapsed()) / 1000);
    // The synthesiser's own processes are not counted: each is its own, for a fraction of a second.
    std::printf("peak memory with speech: %.1f MB (+%.1f MB), now %.1f MB resident\n",
                statusMb("VmHWM:"), statusMb("VmHWM:") - peakBefore, statusMb("VmRSS:"));

    reader.zwijg();
    idle(500);
    const double cpu1 = cpuSeconds();
    idle(3000);
    const double idleAfter = (cpuSeconds() - cpu1) / 3;
    std::printf("cpu while idle: %.2f %% of one core before speech, %.2f %% after\n",
                100 * idleBefore, 100 * idleAfter);
    std::fflush(stdout);
    Toolkit::endProgram();
    return 0;
}
