#include "app/Opdrachtregel.h"

#include "toolkit/core/Folders.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

namespace Opdrachtregel {

namespace {

void meld(const QString &tekst)
{
    std::fprintf(stderr, "tumbelo: %s\n", qUtf8Printable(tekst));
    std::fflush(stderr);
}

} // namespace

std::optional<int> verwerk(const QStringList &argumenten)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tumbelo, een fruitquiz voor kinderen."));
    const QCommandLineOption vragen(
            QStringLiteral("vragen"),
            QStringLiteral("Neem de vragen eerst uit de vragenset in MAP (met Data/tumbelo1.txt "
                           "en Data/tumbelo2.txt)."),
            QStringLiteral("MAP"));
    parser.addOption(vragen);

    if (!parser.parse(argumenten)) {
        meld(parser.errorText());
        return 2;
    }
    if (!parser.positionalArguments().isEmpty()) {
        meld(QStringLiteral("onbekend argument \"%1\"").arg(parser.positionalArguments().first()));
        return 2;
    }

    if (parser.isSet(vragen)) {
        Mappen::setVragenMap(parser.value(vragen));
        // The child still gets questions, from the places further down; the adult who started it
        // reads why they are not the set's.
        if (!QFileInfo(Mappen::vragenMap()).isDir())
            meld(QStringLiteral("de vragenset \"%1\" is geen map; de vragen komen van elders")
                         .arg(Mappen::vragenMap()));
    }
    return std::nullopt;
}

} // namespace Opdrachtregel
