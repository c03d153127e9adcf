#include "app/Opdrachtregel.h"
#include "results/Resultaten.h"
#include "shell/frmIntro.h"
#include "toolkit/Application.h"
#include "toolkit/core/Algemeen.h"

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
    // Without a display the command line is still read in full, so that a mistake in it is
    // reported as one; only then is the display missed.
    const bool beeldscherm = Toolkit::displayFound(argumenten);
    if (!beeldscherm || Opdrachtregel::zonderVenster(argumenten)) {
        QCoreApplication app(argc, argv);
        app.setApplicationName(QStringLiteral("tumbelo"));
        if (const std::optional<int> einde = Opdrachtregel::verwerk(app.arguments(), uit, fouten))
            return *einde;
        return beeldscherm ? 0 : Toolkit::noDisplay(app.applicationName());
    }

    // Pictures are large and short-lived: a fixed threshold gives their memory back to the system
    // when they go, instead of letting the heap keep it.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // One heap for every thread: the helper threads that read the SoundFont and the pictures, the
    // audio and Qt's own would each keep an arena of their own, holding what they freed, for
    // allocations that are few and small once the program runs.
    mallopt(M_ARENA_MAX, 1);

    Toolkit::NoDisplayGuard geenBeeldscherm(QStringLiteral("tumbelo"));
    // The intro has no title bar and no place in the task bar: the icon waits until it stands.
    Toolkit::Application app(argc, argv, Toolkit::Application::Icon::Later);
    geenBeeldscherm.done();
    app.setApplicationName(QStringLiteral("tumbelo"));
    // Read after the windowing toolkit took its own options out.
    if (const std::optional<int> einde = Opdrachtregel::verwerk(app.arguments(), uit, fouten))
        return *einde;
    // Each child's answers are kept only where the settings ask for it.
    Resultaten::zetAan(Algemeen::Configuratie.resultaten, Algemeen::Configuratie.resultatenMap);
    // The program's end is the goodbye screen's; a window closing on its own never ends it.
    app.setQuitOnLastWindowClosed(false);

    (new frmIntro)->Show();
    return app.exec();
}
