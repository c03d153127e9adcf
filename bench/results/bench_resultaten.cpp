// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_resultaten
// Prints what one answer costs the screen's thread (it is only queued; aim: under 0.1 ms), and
// the time from opening the view on 100 000 answers to its drawn grid (aim: under 500 ms).
#include "results/Klas.h"

#include "results/Resultaten.h"
#include "vragenmaker/Resultatenvenster.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void wachtrij()
{
    QTemporaryDir map;
    Resultaten::zetAan(true, map.path());
    const QString reeks = Resultaten::nieuweReeks();
    std::vector<double> tijden;
    constexpr int Aantal = 5000;
    for (int i = 0; i < Aantal; ++i) {
        Resultaten::Antwoord a;
        a.naam = QStringLiteral("Noor");
        a.tijd = QDateTime::currentDateTime();
        a.reeks = reeks;
        a.nummer = i;
        a.gevraagd = QStringLiteral("limoen");
        a.gekozen = QStringLiteral("citroen");
        a.plaatjeGevraagd = QStringLiteral("/usr/share/tumbelo/Beeld/Fruit/limoen.png");
        QElapsedTimer klok;
        klok.start();
        Resultaten::bewaar(std::move(a));
        tijden.push_back(klok.nsecsElapsed() / 1e6);
        // A child answers a few times a minute: the queue is mostly empty when one comes.
        if (i % 10 == 9)
            Resultaten::wacht();
    }
    Resultaten::wacht();
    std::sort(tijden.begin(), tijden.end());
    double som = 0;
    for (double t : tijden)
        som += t;
    std::printf("one answer on the screen's thread: mean %.4f ms, median %.4f ms, 99%% %.4f ms, "
                "max %.4f ms (%d answers)\n",
                som / Aantal, tijden[Aantal / 2], tijden[Aantal * 99 / 100], tijden.back(), Aantal);
    Resultaten::zetAan(false);
}

void overzicht()
{
    QTemporaryDir map;
    QElapsedTimer klok;
    klok.start();
    if (!Klas::maak(map.path(), 200, 20)) {
        std::puts("the class's year could not be made");
        return;
    }
    std::printf("made 100 000 answers in %lld ms\n", klok.elapsed());

    klok.restart();
    Resultaten::Overzicht alleen;
    alleen.lees(map.path());
    std::printf("opened: %lld ms (%d answers)\n", klok.elapsed(), alleen.aantal());

    klok.restart();
    Vragenmaker::Resultatenvenster venster(map.path());
    venster.show();
    venster.tabs->setCurrentIndex(2); // the grid
    const QPixmap rooster = venster.rooster->grab();
    std::printf("view opened to the drawn grid: %lld ms (grid %dx%d)\n", klok.elapsed(),
                rooster.width(), rooster.height());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    wachtrij();
    overzicht();
    return 0;
}
