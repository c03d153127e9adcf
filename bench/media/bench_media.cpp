// Prints what the sound costs: the share of one core used while a tune plays and the program is
// otherwise idle, the peak memory with the SoundFont loaded, and the time from SpeelGeluid being
// called to the callback handing the effect's first sample to the device.
//
//     bench_media [seconds, default 20]
//
// Uses the built asset tree's tunes and goed.wav; without them a made-up reel and a tone.
// SDL picks the sound card as the program would (SDL_AUDIODRIVER chooses another driver).
#include "Fixtures.h"
#include "Measure.h"

#include "media/AudioStream.h"
#include "media/Geluid.h"
#include "media/MediaPlayer.h"
#include "media/Muziek.h"

#include "toolkit/Application.h"
#include "toolkit/core/Folders.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using Measure::cpuSeconds;
using Measure::statusMb;

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    // Tunes below the current directory, effects below the application folder.
    const QString assets = QStringLiteral(TUMBELO_ASSETS_DIR);
    QTemporaryDir scratch;
    QString base = assets;
    if (!QFile::exists(assets + QStringLiteral("/Geluid/cooleys.mid"))) {
        base = scratch.path();
        QDir(base).mkpath(QStringLiteral("Geluid"));
        QFile tune(base + QStringLiteral("/Geluid/cooleys.mid"));
        if (tune.open(QIODevice::WriteOnly))
            tune.write(Fixtures::reel(seconds + 10));
    }
    QDir::setCurrent(base);
    Toolkit::setApplicationFolder(assets);
    QByteArray effect = Geluid::LeesGeluid(QStringLiteral("goed.wav"));
    const bool madeUpEffect = Media::AudioStream::decodeWav(effect).empty();
    if (madeUpEffect)
        effect = Fixtures::tone(300);
    const double effectMs = double(Media::AudioStream::decodeWav(effect).size() / 2) * 1000 / 44100;

    std::printf("tune:   %s\n", qPrintable(base + QStringLiteral("/Geluid/cooleys.mid")));
    std::printf("effect: %s (%.0f ms)\n",
                madeUpEffect ? "a made-up tone"
                             : qPrintable(assets + QStringLiteral("/Geluid/goed.wav")),
                effectMs);
    std::printf("memory before any sound: %.1f MB resident\n", statusMb("VmRSS:"));

    QElapsedTimer clock;
    clock.start();
    Toolkit::shared<frmMuziek>().ensureLoaded(); // the start-up sequence: the start tune plays
    std::printf("first music call (SDL, SoundFont, tune): %lld ms\n", clock.elapsed());
    Media::AudioStream &stream = Media::AudioStream::instance();
    Measure::printStream(stream);

    // Idle, with the event loop running as the program's would, while the tune plays.
    QThread::msleep(500);
    const double cpu0 = cpuSeconds();
    clock.restart();
    QEventLoop idle;
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &idle, &QEventLoop::quit);
    idle.exec();
    const double wall = double(clock.elapsed()) / 1000;
    const double cpu = cpuSeconds() - cpu0;
    const bool stillPlaying = Muziek::speler().playState() == Media::MediaPlayer::Playing;
    std::printf("cpu while the tune plays: %.2f %% of one core over %.1f s (tune %s)\n",
                100 * cpu / wall, wall, stillPlaying ? "still playing" : "ENDED EARLY");

    // Effects at random moments within a buffer period.
    std::vector<double> latencies;
    for (int i = 0; i < 20; ++i) {
        QThread::msleep(QRandomGenerator::global()->bounded(40));
        const auto asked = Media::AudioStream::Clock::now();
        Geluid::SpeelGeluid(effect);
        const auto back = Media::AudioStream::Clock::now();
        latencies.push_back(
                std::chrono::duration<double, std::milli>(stream.lastEffectTime() - asked).count());
        if (i == 0)
            std::printf("SpeelGeluid returned after %.0f ms for a %.0f ms sound\n",
                        std::chrono::duration<double, std::milli>(back - asked).count(), effectMs);
    }
    std::sort(latencies.begin(), latencies.end());
    double sum = 0;
    for (double l : latencies)
        sum += l;
    std::printf("SpeelGeluid to first effect sample at the device: min %.1f, mean %.1f, "
                "max %.1f ms (20 effects)\n",
                latencies.front(), sum / double(latencies.size()), latencies.back());
    std::printf("peak memory: %.1f MB resident (now %.1f MB)\n", statusMb("VmHWM:"),
                statusMb("VmRSS:"));
    std::fflush(stdout);
    Toolkit::endProgram();
    return 0;
}
