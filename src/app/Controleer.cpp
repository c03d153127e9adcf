#include "Controleer.h"

#include "toolkit/Controls.h"
#include "toolkit/core/Error.h"
#include "toolkit/core/Folders.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstring>

namespace App {

namespace {

const char *const hulp = R"(Gebruik: tumbelo [OPTIE]
Tumbelo is een fruitquiz voor jonge kinderen. Zonder optie begint het spel.

  --controleer   controleert Data/tumbelo1.txt en Data/tumbelo2.txt en de
                 afbeeldingen die ze noemen, zoals het spel ze leest, en meldt
                 wat er mis is; opent geen venster
  -h, --help     toont deze hulp en stopt
  -v, --version  toont het versienummer en stopt

De vragenbestanden worden gezocht onder de map van waaruit tumbelo start, de
afbeeldingen onder de map van het programma. Afsluitstatus van --controleer:
0 als er geen fouten zijn (opmerkingen mogen), 1 bij een fout, 2 bij een
verkeerde optie.

Meer over eigen vragen en hun afbeeldingen: man tumbelo.
)";

// The name a problem line gives its file: short below the folder the check runs from.
QString getoond(const QString &pad)
{
    const QString relatief = QDir::current().relativeFilePath(pad);
    return relatief.startsWith(QLatin1String("..")) ? pad : relatief;
}

bool isEigenOptie(const char *arg)
{
    for (const char *optie : {"--controleer", "--help", "-h", "-?", "--version", "-v"}) {
        if (std::strcmp(arg, optie) == 0)
            return true;
    }
    return false;
}

} // namespace

Oefeningen::Beeldkeuring keurAfbeelding(const QString &pad)
{
    if (QFile bestand(pad); !bestand.open(QIODevice::ReadOnly))
        return Oefeningen::Beeldkeuring::Onleesbaar;
    try {
        Toolkit::readPictureFile(pad, QSize());
        return Oefeningen::Beeldkeuring::Afbeelding;
    } catch (const Toolkit::Error &) {
        return Oefeningen::Beeldkeuring::GeenAfbeelding;
    }
}

int controleer(QTextStream &uit, const Oefeningen::Beeldkeurder &keurder)
{
    const QStringList mappen = Mappen::afbeeldingMappen();
    QList<Oefeningen::Verslag> verslagen;
    for (int oefening : {1, 2}) {
        const QString pad = Mappen::vragen(oefening);
        uit << QStringLiteral("Oefening %1: %2\n").arg(oefening).arg(QDir::toNativeSeparators(pad));
        verslagen.append(Oefeningen::controleerBestand(oefening, pad, mappen, keurder));
    }
    for (const QString &map : mappen)
        uit << QStringLiteral("Afbeeldingen uit: %1\n").arg(QDir::toNativeSeparators(map));

    bool fout = false;
    for (const Oefeningen::Verslag &verslag : std::as_const(verslagen)) {
        for (const Oefeningen::Probleem &probleem : verslag.problemen)
            uit << probleem.regelTekst(getoond(verslag.bestand)) << '\n';
        fout = fout || verslag.heeftFout();
    }
    for (const Oefeningen::Verslag &verslag : std::as_const(verslagen))
        uit << verslag.samenvatting() << '\n';
    uit.flush();
    return fout ? 1 : 0;
}

std::optional<int> zonderVenster(int argc, char **argv)
{
    // Anything else on the command line is the game's (or the windowing toolkit's) to read.
    if (std::none_of(argv + 1, argv + argc, isEigenOptie))
        return std::nullopt;

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tumbelo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TUMBELO_VERSION));

    QCommandLineParser parser;
    const QCommandLineOption controleerOptie(QStringLiteral("controleer"));
    const QCommandLineOption hulpOptie(
            QStringList {QStringLiteral("h"), QStringLiteral("?"), QStringLiteral("help")});
    const QCommandLineOption versieOptie(
            QStringList {QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions({controleerOptie, hulpOptie, versieOptie});

    QTextStream uit(stdout);
    QTextStream fout(stderr);
    if (!parser.parse(QCoreApplication::arguments()) || !parser.positionalArguments().isEmpty()) {
        // As it was typed: the parser gives an option's name without its dashes.
        QString wat = parser.positionalArguments().value(0);
        if (!parser.unknownOptionNames().isEmpty()) {
            const QString naam = parser.unknownOptionNames().first();
            const QStringList args = QCoreApplication::arguments();
            const auto getypt = std::find_if(args.begin() + 1, args.end(), [&](const QString &a) {
                return a.startsWith(QLatin1Char('-')) && a.contains(naam);
            });
            wat = getypt != args.end() ? *getypt : naam;
        }
        fout << QStringLiteral("tumbelo: onbekende optie of argument \"%1\"\n"
                               "Zie \"tumbelo --help\" voor de opties.\n")
                        .arg(wat);
        return 2;
    }
    if (parser.isSet(hulpOptie)) {
        uit << QString::fromUtf8(hulp);
        return 0;
    }
    if (parser.isSet(versieOptie)) {
        uit << QStringLiteral("tumbelo %1\n").arg(QCoreApplication::applicationVersion());
        return 0;
    }
    return controleer(uit, keurAfbeelding);
}

} // namespace App
