// tumbelo-vragenmaker: teachers and parents make their own question sets for Tumbelo.
#include "Venster.h"
#include "vragenmaker/logic/Set.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("tumbelo-vragenmaker"));
    app.setApplicationDisplayName(QStringLiteral("Tumbelo vragenmaker"));
    app.setApplicationVersion(QStringLiteral(TUMBELO_VERSION));
    app.setDesktopFileName(QStringLiteral("tumbelo-vragenmaker"));
    app.setWindowIcon(QIcon::fromTheme(QStringLiteral("tumbelo-vragenmaker")));

    QCommandLineParser opties;
    opties.setApplicationDescription(
            QStringLiteral("Maak eigen vragen en afbeeldingen voor Tumbelo. Zonder MAP opent de "
                           "vragenmaker je eigen set (%1), als die er is.")
                    .arg(QDir::toNativeSeparators(Vragenmaker::eigenSet())));
    opties.addPositionalArgument(QStringLiteral("MAP"),
                                 QStringLiteral("De map van de set die geopend wordt."),
                                 QStringLiteral("[MAP]"));
    const QCommandLineOption hulp({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Deze hulp tonen."));
    const QCommandLineOption versie({QStringLiteral("v"), QStringLiteral("version")},
                                    QStringLiteral("Het versienummer tonen."));
    opties.addOption(hulp);
    opties.addOption(versie);
    opties.process(app);
    if (opties.isSet(hulp))
        opties.showHelp(0);
    if (opties.isSet(versie))
        opties.showVersion();

    Vragenmaker::Venster venster;
    venster.show();
    const QStringList mappen = opties.positionalArguments();
    if (!mappen.isEmpty())
        venster.open(mappen.constFirst());
    else if (Vragenmaker::heeftVragen(Vragenmaker::eigenSet()))
        venster.open(Vragenmaker::eigenSet());
    return app.exec();
}
