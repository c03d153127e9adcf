#include "app/Opdrachtregel.h"
#include "shell/frmIntro.h"
#include "toolkit/Application.h"

#include <QCoreApplication>

#include <malloc.h>

int main(int argc, char *argv[])
{
    QTextStream uit(stdout);
    QTextStream fouten(stderr);

    // Checking the question files, the help, the version and a mistyped command line need no
    // window and no display: they are read before one could be opened.
    QStringList argumenten;
    for (int i = 0; i < argc; ++i)
        argumenten << QString::fromLocal8Bit(argv[i]);
    if (Opdrachtregel::zonderVenster(argumenten)) {
        QCoreApplication app(argc, argv);
        app.setApplicationName(QStringLiteral("tumbelo"));
        return Opdrachtregel::verwerk(app.arguments(), uit, fouten).value_or(0);
    }

    // Pictures are large and short-lived: a fixed threshold gives their memory back to the system
    // when they go, instead of letting the heap keep it.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // One heap for every thread: the helper threads that read the SoundFont and the pictures, the
    // audio and Qt's own would each keep an arena of their own, holding what they freed, for
    // allocations that are few and small once the program runs.
    mallopt(M_ARENA_MAX, 1);

    Toolkit::Application app(argc, argv);
    app.setApplicationName(QStringLiteral("tumbelo"));
    // Read after the windowing toolkit took its own options out.
    if (const std::optional<int> einde = Opdrachtregel::verwerk(app.arguments(), uit, fouten))
        return *einde;
    // The program's end is the goodbye screen's; a window closing on its own never ends it.
    app.setQuitOnLastWindowClosed(false);

    (new frmIntro)->Show();
    return app.exec();
}
