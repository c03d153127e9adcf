// Prints how long NieuweVraag takes to put up a question (choosing and reading the line, loading
// its pictures) for each exercise, over many questions, and how long the first paint after it
// takes. Runs on the offscreen platform unless another is asked for.
//
//   bench_nieuwevraag [folder] [questions]
//
// folder holds Beeld, Geluid and Data (default: the build's program folder).
#include "exercises/screens/frmTumbelo1.h"
#include "exercises/screens/frmTumbelo2.h"
#include "media/Geluid.h"
#include "toolkit/Application.h"
#include "toolkit/core/Error.h"
#include "toolkit/core/Folders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Figures
{
    double first = 0;
    double median = 0;
    double max = 0;
};

Figures summarise(std::vector<double> ms)
{
    Figures f;
    f.first = ms.front();
    ms.erase(ms.begin());
    std::sort(ms.begin(), ms.end());
    f.median = ms[ms.size() / 2];
    f.max = ms.back();
    return f;
}

void print(const char *what, const Figures &f)
{
    std::printf("  %-28s first %6.2f ms   median %6.2f ms   max %6.2f ms\n", what, f.first,
                f.median, f.max);
}

// The bench puts questions up itself, without the clicks that lead to them.
template<class Oefening>
struct Timed : Oefening
{
    using Oefening::NieuweVraag;
    using Oefening::reeks;
};

template<class Oefening>
bool run(Timed<Oefening> *screen, int questions)
{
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

    std::vector<double> put, paint;
    QElapsedTimer clock;
    try {
        for (int q = 0; q < questions; ++q) {
            if (q > 0)
                screen->reeks.volgende();
            clock.start();
            screen->NieuweVraag();
            put.push_back(clock.nsecsElapsed() / 1e6);
            clock.start();
            screen->repaint();
            paint.push_back(clock.nsecsElapsed() / 1e6);
        }
    } catch (const Toolkit::Error &error) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(error.logLine()));
        return false;
    }
    std::printf("%s, %d questions, window %dx%d:\n", qPrintable(screen->objectName()), questions,
                screen->width(), screen->height());
    print("NieuweVraag", summarise(put));
    print("paint after it", summarise(paint));
    screen->Unload();
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Toolkit::Application app(argc, argv);
    const QString folder
            = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(TUMBELO_RUN_DIR);
    const int questions = argc > 2 ? std::max(2, atoi(argv[2])) : 500;
    Toolkit::setApplicationFolder(folder);
    QDir::setCurrent(folder);
    Geluid::setPlayerForTests([](const QByteArray &) {});

    const bool ok
            = run(new Timed<frmTumbelo1>, questions) && run(new Timed<frmTumbelo2>, questions);
    return ok ? 0 : 1;
}
