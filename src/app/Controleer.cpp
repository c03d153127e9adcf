/*
 * Looks up the question files of both exercises, has them checked, and reports in Dutch where each
 * came from and what is wrong with it. controleer writes the report to a stream and turns the
 * errors into an exit status. vragensetFout writes nothing: it returns the reason why the chosen
 * set cannot be checked, for the caller to show. Both read the chosen set from Mappen, so it has
 * to be set there before either is called.
 */
#include "Controleer.h"

#include "media/Voorlezen.h"
#include "toolkit/core/Folders.h"
#include "toolkit/core/Text.h"

#include <QDir>
#include <QFileInfo>

namespace App {

namespace {

// The name a problem line gives its file: short below the folder the check runs from.
QString getoond(const QString &pad)
{
    // Run from /home/juf, /home/juf/set/Data/tumbelo1.txt becomes set/Data/tumbelo1.txt. A path
    // outside that folder would begin with "..", and is shown in full instead.
    const QString relatief = QDir::current().relativeFilePath(pad);
    return Toolkit::printable(relatief.startsWith(QLatin1String("..")) ? pad : relatief);
}

QString getoond(const QStringList &mappen)
{
    QStringList namen;
    for (const QString &map : mappen)
        namen << QDir::toNativeSeparators(map);
    return Toolkit::printable(namen.join(QStringLiteral(", ")));
}

// Which of the places looked in a folder is; a folder that is several is named as the first.
QString soortMap(const QString &map)
{
    // The order of the tests decides the name: when --vragen points to the current directory, the
    // folder is called the set's.
    if (map == Mappen::vragenMap())
        return QStringLiteral("de vragenset van --vragen");
    if (map == Toolkit::currentDirectory())
        return QStringLiteral("de map van waaruit tumbelo start");
    if (map == Mappen::eigenVragenMap())
        return QStringLiteral("de eigen vragenset");
    // What is left over is taken to be the program's folder, so a new place to look needs its own
    // test above.
    return QStringLiteral("de map van het programma");
}

} // namespace

int controleer(QTextStream &uit, const Oefeningen::Beeldkeurder &keurder)
{
    // Kept until both files are done, so the report gives the origins first, then the problems,
    // then the summaries.
    QList<Oefeningen::Verslag> verslagen;
    for (int oefening : {1, 2}) {
        const Mappen::Vindplaats plaats = Mappen::zoekVragen(oefening);
        // A voice is judged by the reader the game plays it with.
        const Oefeningen::Verslag verslag = Oefeningen::controleerBestand(
                oefening, plaats.bestand, keurder, [](const QString &pad) {
                    // Only the reason counts here; the voice that was read is dropped.
                    QString waarom;
                    Media::Voorlezen::leesStem(pad, &waarom);
                    return waarom;
                });
        if (plaats.gevonden()) {
            // The arg() with two texts fills %2 and %3 in one pass, so a "%3" inside a path is not
            // taken for a place to fill.
            uit << QStringLiteral("Oefening %1: %2, uit %3\n")
                            .arg(oefening)
                            .arg(Toolkit::printable(QDir::toNativeSeparators(plaats.bestand)),
                                 soortMap(plaats.map));
            // A set with one of the two files: the other one is not the set's own.
            if (!Mappen::vragenMap().isEmpty() && plaats.map != Mappen::vragenMap()) {
                uit << QStringLiteral("  let op: de vragenset van --vragen heeft geen "
                                      "Data/tumbelo%1.txt; oefening %1 neemt haar vragen uit %2\n")
                                .arg(oefening)
                                .arg(soortMap(plaats.map));
            }
            uit << QStringLiteral("  afbeeldingen uit: %1\n")
                            .arg(getoond(Mappen::afbeeldingMappen(
                                    Mappen::vragenMapVan(plaats.bestand))));
            // Said once there are voices: a set without any reads every name with espeak-ng.
            if (verslag.ingesproken > 0)
                uit << QStringLiteral("  ingesproken: %1 van de %2 namen\n")
                                .arg(verslag.ingesproken)
                                .arg(verslag.namen);
        } else {
            uit << QStringLiteral("Oefening %1: Data/tumbelo%1.txt niet gevonden in %2\n")
                            .arg(oefening)
                            .arg(getoond(Mappen::vragenMappen()));
        }
        // Also done for a file that was not found, so its problems and summary are printed and its
        // errors count.
        verslagen.append(verslag);
    }

    bool fout = false;
    for (const Oefeningen::Verslag &verslag : std::as_const(verslagen)) {
        for (const Oefeningen::Probleem &probleem : verslag.problemen)
            uit << probleem.regelTekst(getoond(verslag.bestand)) << '\n';
        // One report with an error decides the result for both files; problems that are no error
        // are printed but leave it at 0.
        fout = fout || verslag.heeftFout();
    }
    for (const Oefeningen::Verslag &verslag : std::as_const(verslagen))
        uit << verslag.samenvatting() << '\n';
    uit.flush();
    return fout ? 1 : 0;
}

QString vragensetFout()
{
    const QString map = Mappen::vragenMap();
    if (map.isEmpty())
        return {};
    const QString getoond = Toolkit::printable(QDir::toNativeSeparators(map));
    const QString gezocht = QStringLiteral("gezocht naar %1 en %2")
                                    .arg(Toolkit::printable(QDir::toNativeSeparators(
                                                 map + QStringLiteral("/Data/tumbelo1.txt"))),
                                         Toolkit::printable(QDir::toNativeSeparators(
                                                 map + QStringLiteral("/Data/tumbelo2.txt"))));
    // A missing path is no folder either, so existence is tested first to give the more exact
    // message.
    const QFileInfo info(map);
    if (!info.exists())
        return QStringLiteral("de vragenset \"%1\" bestaat niet; %2").arg(getoond, gezocht);
    if (!info.isDir())
        return QStringLiteral("de vragenset \"%1\" is geen map; %2").arg(getoond, gezocht);
    // zoekVragen goes on to other places when the set lacks a file. Comparing the folder it found
    // with the set shows whether the file is the set's own; one of the two is enough.
    for (int oefening : {1, 2})
        if (Mappen::zoekVragen(oefening).map == map)
            return {};
    return QStringLiteral("de vragenset \"%1\" heeft geen vragenbestand; %2").arg(getoond, gezocht);
}

} // namespace App
