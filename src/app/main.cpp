#include "exercises/screens/frmTumbelo1.h"
#include "exercises/screens/frmTumbelo2.h"
#include "toolkit/Application.h"

int main(int argc, char *argv[])
{
    Toolkit::Application app(argc, argv);
    app.setApplicationName(QStringLiteral("tumbelo"));

    // Until the menu exists the program opens an exercise straight away: exercise 1, or
    // exercise 2 with TUMBELO_OEFENING=2.
    ExerciseScreen *oefening = nullptr;
    if (qEnvironmentVariable("TUMBELO_OEFENING") == QLatin1String("2"))
        oefening = new frmTumbelo2;
    else
        oefening = new frmTumbelo1;
    oefening->Show();
    return app.exec();
}
