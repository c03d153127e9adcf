#pragma once

// What the sound and speech benchmarks measure alike: memory and CPU time from the kernel, the
// event loop run until something happens, and the stream they are measured on.

#include "media/AudioStream.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QThread>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace Measure {

// A size from /proc/self/status ("VmRSS:", "VmHWM:") in MB; -1 when it cannot be read.
inline double statusMb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toDouble() / 1024;
    }
    return -1;
}

// The text after `name` on the command line (`--folder DIR`), or `fallback` when it is not
// given.
inline QString option(const QStringList &args, const char *name, const QString &fallback = {})
{
    const qsizetype at = args.indexOf(QLatin1String(name));
    return at > 0 && at + 1 < args.size() ? args[at + 1] : fallback;
}

// The exercise benchmarks' own options: the folder with Beeld, Geluid and Data (the build's
// program folder unless `--folder DIR`) and the number of questions (`--vragen N`).
struct ExerciseRun
{
    QString folder;
    int questions;

    ExerciseRun(const QStringList &args, const QString &runDir, int defaultQuestions)
        : folder(QDir(option(args, "--folder", runDir)).absolutePath()),
          questions(
                  std::max(1, option(args, "--vragen", QString::number(defaultQuestions)).toInt()))
    { }
};

// User and system time used so far.
inline double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Handles events, as the program's loop would, until `done` or `ms` have passed.
inline bool spinUntil(const std::function<bool()> &done, int ms = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::usleep(200);
    }
    return true;
}

// "what: min, median, mean, max ms (count and `tail`)" of a set of times; "nothing was heard" for
// none.
inline void printTimes(const char *what, std::vector<double> ms, const char *tail)
{
    if (ms.empty()) {
        std::printf("%s: nothing was heard\n", what);
        return;
    }
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double m : ms)
        sum += m;
    std::printf("%s: min %.1f, median %.1f, mean %.1f, max %.1f ms (%zu %s)\n", what, ms.front(),
                ms[ms.size() / 2], sum / double(ms.size()), ms.back(), ms.size(), tail);
}

// The driver SDL chose and the buffer it was given, first in every report.
inline void printStream(const Media::AudioStream &stream)
{
    std::printf("driver: %s, buffer %d frames at %d Hz (%.1f ms)\n", qPrintable(stream.driver()),
                Media::AudioStream::BufferFrames, Media::AudioStream::SampleRate,
                Media::AudioStream::BufferFrames * 1000.0 / Media::AudioStream::SampleRate);
}

} // namespace Measure
