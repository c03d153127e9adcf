// Another program writing answers: the tests run it beside themselves (two writers on one file),
// and kill it (a crash mid-series).
//   tst_resultaten_schrijver <folder> <series> <count> [blijf]
// writes answers 1 to <count> of <series> to the results in <folder>; with "blijf" it says
// "klaar" once they are written and waits to be killed.
#include "results/Resultaten.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 2;
    Resultaten::zetAan(true, args[1]);
    const int aantal = args[3].toInt();
    for (int i = 1; i <= aantal; ++i) {
        Resultaten::Antwoord a;
        a.naam = QStringLiteral("Schrijver");
        a.tijd = QDateTime(QDate(2026, 3, 2), QTime(9, 0)).addSecs(i);
        a.reeks = args[2];
        a.nummer = i;
        a.gevraagd = QStringLiteral("appel");
        a.gekozen = QStringLiteral("peer");
        Resultaten::bewaar(a);
    }
    if (args.size() > 4 && args[4] == QLatin1String("blijf")) {
        Resultaten::wacht();
        std::puts("klaar");
        std::fflush(stdout);
        for (;;)
            QThread::sleep(60);
    }
    // What is queued is written as the program ends.
    return 0;
}
