#include "Controleer.h"
#include "shell/frmIntro.h"
#include "toolkit/Application.h"

#include <malloc.h>

int main(int argc, char *argv[])
{
    // Checking the question files, the help and the version need no window and no display.
    if (const std::optional<int> status = App::zonderVenster(argc, argv))
        return *status;

    // Pictures are large and short-lived: a fixed threshold gives their memory back to the system
    // when they go, instead of letting the heap keep it.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);

    Toolkit::Application app(argc, argv);
    app.setApplicationName(QStringLiteral("tumbelo"));
    // The program's end is the goodbye screen's; a window closing on its own never ends it.
    app.setQuitOnLastWindowClosed(false);

    (new frmIntro)->Show();
    return app.exec();
}
