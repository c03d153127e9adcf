// Runs the design's timers for real, all at once as on the screens, and prints for each how far
// its ticks lie from the designed interval: the mean, the shortest and the longest interval, the
// spread between those two, and the median distance of an interval from the design. A person sees
// these intervals, so they should stay within a few milliseconds. One late wake-up of a busy
// machine shows in the spread (and, with a precise timer, an early next tick that catches up);
// the median shows the timer's own keeping.
//
//     bench_timers [seconds, default 12]
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM asks for another. On a busy machine the
// figures include the time the process waited for a core.
#include "toolkit/Timer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Row
{
    const char *name;
    int interval;
    Toolkit::Timer *timer = nullptr;
    std::vector<qint64> ticks {}; // ns since the timers started
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 12;

    std::vector<Row> rows {
            {"intro (Timer1)", 3000},       {"end screen (Timer1)", 3500},
            {"countdown (tmrTijd)", 1000},  {"title marquee (tmrTitel)", 600},
            {"blink (tmrOgen2)", 100},      {"pupils (tmrOgen1)", 100},
            {"help scroll (tmrVeld)", 100},
    };
    QObject owner;
    QElapsedTimer clock;
    clock.start();
    for (Row &row : rows) {
        row.timer = new Toolkit::Timer(&owner, row.interval, true);
        QObject::connect(row.timer, &Toolkit::Timer::tick, row.timer,
                         [&row, &clock] { row.ticks.push_back(clock.nsecsElapsed()); });
    }
    QTimer::singleShot(seconds * 1000 + 100, &app, &QCoreApplication::quit);
    app.exec();

    std::printf("%-26s %7s %6s %9s %9s %9s %8s %8s\n", "timer", "design", "ticks", "mean",
                "shortest", "longest", "spread", "median");
    double worst = 0;
    for (const Row &row : rows) {
        std::vector<double> gaps; // ms; the first interval counts from the start
        qint64 last = 0;
        for (qint64 at : row.ticks) {
            gaps.push_back((at - last) / 1e6);
            last = at;
        }
        if (gaps.empty())
            continue;
        const auto [shortest, longest] = std::minmax_element(gaps.begin(), gaps.end());
        double sum = 0;
        for (double g : gaps)
            sum += g;
        worst = std::max(
                {worst, std::abs(*shortest - row.interval), std::abs(*longest - row.interval)});
        std::vector<double> off;
        for (double g : gaps)
            off.push_back(std::abs(g - row.interval));
        std::nth_element(off.begin(), off.begin() + std::ptrdiff_t(off.size() / 2), off.end());
        std::printf("%-26s %5d ms %6zu %6.1f ms %6.1f ms %6.1f ms %5.1f ms %5.1f ms\n", row.name,
                    row.interval, gaps.size(), sum / double(gaps.size()), *shortest, *longest,
                    *longest - *shortest, off[off.size() / 2]);
    }
    std::printf("furthest from its design: %.1f ms\n", worst);
    return 0;
}
