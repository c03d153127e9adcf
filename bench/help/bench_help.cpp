// Prints the time one tick of the help scroller takes, with a 3000-line and a 30-line help text.
// A tick composes the frame off screen and copies it to the window; the window's repaint that
// follows is timed apart. Runs on the offscreen platform unless another one is asked for.
//
//   cmake --build <build> --target bench_help && <build>/bench/bench_help
#include "help/frmHelp.h"
#include "toolkit/Timer.h"
#include "toolkit/core/Folders.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Help-like lines of varied length, the same on every run.
QByteArray helpText(int lines)
{
    static const char *const words[]
            = {"Klik",  "op",         "de",      "juiste", "naam", "van",   "het",
               "fruit", "en",         "verdien", "een",    "punt", "Welk",  "is",
               "dit",   "afbeelding", "hoort",   "bij",    "tijd", "geluid"};
    QByteArray bytes;
    unsigned state = 12345;
    for (int n = 0; n < lines; ++n) {
        state = state * 1103515245u + 12345u;
        const int count = n % 7 == 6 ? 0 : 3 + int((state >> 16) % 8); // now and then a blank
        for (int w = 0; w < count; ++w) {
            state = state * 1103515245u + 12345u;
            bytes += words[(state >> 16) % 20];
            bytes += w + 1 < count ? " " : "";
        }
        bytes += "\r\n";
    }
    return bytes;
}

struct Figures
{
    double mean = 0;
    double median = 0;
    double p99 = 0;
    double worst = 0;
    int worstAt = 0; // the tick, from 1
};

Figures summarise(std::vector<double> micros)
{
    Figures f;
    if (micros.empty())
        return f;
    for (const double m : micros)
        f.mean += m;
    f.mean /= double(micros.size());
    const auto worst = std::max_element(micros.begin(), micros.end());
    f.worst = *worst;
    f.worstAt = int(worst - micros.begin()) + 1;
    std::sort(micros.begin(), micros.end());
    f.median = micros[micros.size() / 2];
    f.p99 = micros[micros.size() * 99 / 100];
    return f;
}

double microsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

void run(const QString &folder, int lines)
{
    QFile file(folder + QStringLiteral("/Data/Help.txt"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(file.fileName()));
    file.write(helpText(lines));
    file.close();

    const Clock::time_point opening = Clock::now();
    frmHelp *help = frmHelp::openNew();
    const double openMicros = microsSince(opening);
    if (!help)
        qFatal("the help window did not open");
    help->tmrVeld()->setEnabled(false); // only the ticks fired here
    QCoreApplication::processEvents();

    // 800 ticks: the 30-line text enters, fills the frame from tick 281 to 540, and leaves.
    std::vector<double> ticks;
    std::vector<double> full; // ticks 300 to 540: the frame full of lines for both texts
    std::vector<double> repaints;
    for (int t = 1; t <= 800; ++t) {
        const Clock::time_point start = Clock::now();
        help->tmrVeld()->fire();
        const double tick = microsSince(start);
        ticks.push_back(tick);
        if (t >= 300 && t <= 540)
            full.push_back(tick);
        const Clock::time_point painting = Clock::now();
        help->repaint();
        repaints.push_back(microsSince(painting));
    }

    const Figures all = summarise(ticks);
    const Figures busy = summarise(full);
    const Figures paint = summarise(repaints);
    std::printf("%4d lines: tick mean %5.1f us, median %5.1f, p99 %6.1f, worst %6.1f (tick %d)"
                " | full frame: mean %5.1f us | repaint: mean %5.1f us | open: %6.1f us\n",
                lines, all.mean, all.median, all.p99, all.worst, all.worstAt, busy.mean, paint.mean,
                openMicros);
    help->cmdEinde()->click();
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir dir;
    if (!dir.isValid() || !QDir(dir.path()).mkpath(QStringLiteral("Data")))
        qFatal("no temporary folder");
    Toolkit::setApplicationFolder(dir.path());

    run(dir.path(), 30); // warms the font and glyph caches
    for (int round = 0; round < 3; ++round) {
        run(dir.path(), 3000);
        run(dir.path(), 30);
    }
    return 0;
}
