#include "Controle.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace Vragenmaker {

namespace {

// The field that says which answer is right.
int antwoordVeld(int oefening)
{
    return oefening == 1 ? 1 : 5;
}

bool heeftRandspatie(const QString &tekst)
{
    return tekst != tekst.trimmed();
}

} // namespace

QList<Probleem> controleer(int oefening, const QString &bestand, const QStringList &regels,
                           const QStringList &afbeeldingsMappen)
{
    Q_UNUSED(bestand);
    Q_UNUSED(afbeeldingsMappen);
    QList<Probleem> problemen;
    if (regels.size() < NodigeVragen) {
        const qsizetype mist = NodigeVragen - regels.size();
        problemen.append(
                {0, -1, true,
                 QStringLiteral("Er %1 nog %2 %3; een reeks heeft er %4 nodig.")
                         .arg(mist == 1 ? QStringLiteral("ontbreekt") : QStringLiteral("ontbreken"))
                         .arg(mist)
                         .arg(mist == 1 ? QStringLiteral("vraag") : QStringLiteral("vragen"))
                         .arg(NodigeVragen)});
    }
    for (qsizetype i = 0; i < regels.size(); ++i) {
        const int regel = int(i + 1);
        const QStringList velden = regels.at(i).split(QLatin1Char('|'));
        if (velden.size() < 6) {
            problemen.append({regel, -1, true,
                              QStringLiteral("Deze regel heeft %1 velden; er zijn er zes nodig.")
                                      .arg(velden.size())});
            continue;
        }
        if (oefening == 1) {
            const QString &juist = velden.at(1);
            bool gevonden = false;
            bool bijnaGevonden = false;
            for (int k = 2; k <= 5; ++k) {
                gevonden = gevonden || velden.at(k) == juist;
                bijnaGevonden = bijnaGevonden || velden.at(k).trimmed() == juist.trimmed();
            }
            if (!gevonden) {
                const bool spatie = bijnaGevonden
                                    && (heeftRandspatie(juist)
                                        || std::any_of(velden.begin() + 2, velden.begin() + 6,
                                                       heeftRandspatie));
                problemen.append(
                        {regel, 1, true,
                         spatie ? QStringLiteral("Het juiste antwoord \"%1\" staat niet precies "
                                                 "zo tussen de vier antwoorden: er staat een "
                                                 "spatie aan het begin of het eind.")
                                          .arg(juist)
                                : QStringLiteral("Het juiste antwoord \"%1\" staat niet tussen de "
                                                 "vier antwoorden.")
                                          .arg(juist)});
            }
        } else {
            static const QStringList nummers {QStringLiteral("1"), QStringLiteral("2"),
                                              QStringLiteral("3"), QStringLiteral("4")};
            if (!nummers.contains(velden.at(5))) {
                problemen.append({regel, 5, true,
                                  QStringLiteral("Het laatste veld moet het nummer van de juiste "
                                                 "afbeelding zijn: 1, 2, 3 of 4. Er staat \"%1\".")
                                          .arg(velden.at(5))});
            }
        }
    }
    return problemen;
}

bool onkiesbaar(int oefening, const Probleem &probleem)
{
    return probleem.fout && probleem.regel > 0
           && (probleem.veld == -1 || probleem.veld == antwoordVeld(oefening));
}

Opdracht uitproberen(const QString &set)
{
    // Beside the editor, as built and as installed; else wherever PATH finds it.
    const QString naast = QCoreApplication::applicationDirPath() + QStringLiteral("/tumbelo");
    const QFileInfo info(naast);
    return {info.isFile() && info.isExecutable() ? naast : QStringLiteral("tumbelo"),
            {QStringLiteral("--vragen"), set}};
}

} // namespace Vragenmaker
