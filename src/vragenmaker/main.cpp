// tumbelo-vragenmaker: teachers and parents make their own question sets for Tumbelo.
#include "Resultatenvenster.h"
#include "Venster.h"
#include "results/Resultaten.h"
#include "toolkit/Application.h"
#include "toolkit/core/Instellingen.h"
#include "vragenmaker/logic/Set.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include <cstdio>

namespace {

void benoem(QCoreApplication &app)
{
    app.setApplicationName(QStringLiteral("tumbelo-vragenmaker"));
    app.setApplicationVersion(QStringLiteral(TUMBELO_VERSION));
}

} // namespace

int main(int argc, char *argv[])
{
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
    const QCommandLineOption resultaten(
            QStringLiteral("resultaten"),
            QStringLiteral("Alleen de resultaten van de kinderen tonen (als die bewaard worden)."));
    opties.addOption(resultaten);
    opties.addOption(hulp);
    opties.addOption(versie);

    // The help and the version need no window, and without a display the command line is still
    // read, so that a mistake in it is reported as one. Options the parser does not know may be
    // the windowing toolkit's ("-platform"): with a display, those are left to it.
    QStringList argumenten;
    for (int i = 0; i < argc; ++i)
        argumenten << QString::fromLocal8Bit(argv[i]);
    const bool gelezen = opties.parse(argumenten);
    const bool beeldscherm = Toolkit::displayFound(argumenten);
    if (!beeldscherm || (gelezen && (opties.isSet(hulp) || opties.isSet(versie)))) {
        QCoreApplication app(argc, argv);
        benoem(app);
        Toolkit::loadQtTranslations();
        opties.process(app);
        if (opties.isSet(hulp))
            opties.showHelp(0);
        if (opties.isSet(versie))
            opties.showVersion();
        return Toolkit::noDisplay(app.applicationName());
    }

    Toolkit::NoDisplayGuard geenBeeldscherm(QStringLiteral("tumbelo-vragenmaker"));
    QApplication app(argc, argv);
    geenBeeldscherm.done();
    benoem(app);
    app.setApplicationDisplayName(QStringLiteral("Tumbelo vragenmaker"));
    app.setDesktopFileName(QStringLiteral("tumbelo-vragenmaker"));
    app.setWindowIcon(QIcon::fromTheme(QStringLiteral("tumbelo-vragenmaker")));
    Toolkit::loadQtTranslations();
    opties.process(app);
    // The view reads the children's results where the program keeps them: the folder the
    // settings name, or the default. The maker itself never writes any.
    QStringList waarschuwingen;
    const Instellingen::Configuratie instellingen = Instellingen::lees(waarschuwingen);
    for (const QString &regel : std::as_const(waarschuwingen))
        std::fprintf(stderr, "tumbelo-vragenmaker: %s\n", qUtf8Printable(regel));
    Resultaten::zetAan(false, instellingen.resultatenMap);

    if (opties.isSet(resultaten)) {
        Vragenmaker::Resultatenvenster resultatenvenster(Resultaten::map());
        resultatenvenster.show();
        return app.exec();
    }

    Vragenmaker::Venster venster;
    venster.show();
    const QStringList mappen = opties.positionalArguments();
    if (!mappen.isEmpty())
        venster.open(mappen.constFirst());
    else if (Vragenmaker::heeftVragen(Vragenmaker::eigenSet()))
        venster.open(Vragenmaker::eigenSet());
    return app.exec();
}
