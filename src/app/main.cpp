#include "shell/frmIntro.h"
#include "toolkit/Application.h"

int main(int argc, char *argv[])
{
    Toolkit::Application app(argc, argv);
    app.setApplicationName(QStringLiteral("tumbelo"));
    // The program's end is the goodbye screen's; a window closing on its own never ends it.
    app.setQuitOnLastWindowClosed(false);

    (new frmIntro)->Show();
    return app.exec();
}
