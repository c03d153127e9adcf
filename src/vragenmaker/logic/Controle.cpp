/*
 * Runs the child's program's check over the editor's rows and fits the outcome to the editor,
 * which finds problems by row and has to know which of them block saving. VragenModel keeps the
 * list from controleerRijen() and puts its entries to onkiesbaar(). Separately, it builds the
 * command that plays a set.
 */
#include "Controle.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace Vragenmaker {

QList<Probleem> controleerRijen(int oefening, const QString &bestand, const QStringList &regels,
                                const QString &map, const Oefeningen::Beeldkeurder &keurder)
{
    QList<Probleem> problemen
            = Oefeningen::controleerRegels(oefening, bestand, regels, map, keurder);
    for (Probleem &p : problemen) {
        if (p.regel > regels.size())
            p.regel = 0;
        if (!p.tekst.isEmpty())
            p.tekst[0] = p.tekst.at(0).toUpper();
    }
    return problemen;
}

bool onkiesbaar(int oefening, const Probleem &probleem)
{
    return probleem.ernst == Probleem::Ernst::Fout && probleem.regel > 0
           && (probleem.leegVeld || probleem.veld == -1
               || probleem.veld == Oefeningen::juistVeld(oefening));
}

QString waaromNietOpgeslagen(const Probleem &probleem)
{
    return probleem.leegVeld ? QStringLiteral("is een veld leeg")
                             : QStringLiteral("kan het juiste antwoord nooit gekozen worden");
}

Opdracht uitproberen(const QString &set)
{
    // Beside the editor as built; in <prefix>/games beside <prefix>/bin as installed; else
    // wherever PATH finds it.
    const QString hier = QCoreApplication::applicationDirPath();
    for (const QString &pad :
         {hier + QStringLiteral("/tumbelo"), hier + QStringLiteral("/../games/tumbelo")}) {
        const QFileInfo info(pad);
        if (info.isFile() && info.isExecutable())
            return {info.absoluteFilePath(), {QStringLiteral("--vragen"), set}};
    }
    return {QStringLiteral("tumbelo"), {QStringLiteral("--vragen"), set}};
}

} // namespace Vragenmaker
