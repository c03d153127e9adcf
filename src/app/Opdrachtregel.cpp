/*
 * Turns the command line into either an exit status or the settings the game starts with.
 * zonderVenster tells beforehand whether the arguments can be dealt with without a display;
 * verwerk does the work. Both read the arguments through Opties, so they agree on what was typed.
 * verwerk lays the options over the settings from the files, stores the result in
 * Algemeen::Configuratie and runs the check when asked. A number from verwerk is the status to
 * stop with; an empty result lets the game begin.
 */
#include "app/Opdrachtregel.h"

#include "app/Controleer.h"
#include "toolkit/Pictures.h"
#include "toolkit/core/Algemeen.h"
#include "toolkit/core/Folders.h"
#include "toolkit/core/Instellingen.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <algorithm>

namespace Opdrachtregel {

namespace {

// Printed exactly as it stands here, line breaks included. The parser does not build it, so a new
// option or another exit status has to be written in by hand.
const char *const hulp
        = R"(Gebruik: tumbelo [--vragen MAP] [--schakelaar 0|1|2] [--scantijd SECONDEN]
               [--drempel SECONDEN,SECONDEN] [--klas] [--oefening 1|2]
               [--controleer] [--instellingen]
Tumbelo is een fruitquiz voor jonge kinderen. Zonder --controleer,
--instellingen, --help of --version begint het spel.

  --vragen MAP   neemt de vragen eerst uit de vragenset in MAP: een map met
                 Data/tumbelo1.txt, Data/tumbelo2.txt of beide
  --schakelaar 0|1|2
                 spelen met de muis en de toetsen (0, zo begint het), met
                 een schakelaar (1: de ring gaat vanzelf verder, Spatie of
                 Enter kiest) of met twee (2: Spatie zet de ring verder,
                 Enter kiest); de aftelling staat dan eerst uit
  --scantijd SECONDEN
                 hoe lang de ring met een schakelaar op elke keuze blijft:
                 0,5 tot 10 seconden (2 als niets gezegd is)
  --drempel SECONDEN,SECONDEN
                 de kortste druk die telt (0,05) en hoe lang een tweede druk
                 niet telt (0,3), bijvoorbeeld 0.05,0.3
  --klas         in de klas: na het afscheid komt het volgende kind, en een kind
                 kan het programma niet verlaten (de juf of meester sluit af
                 met Ctrl+Alt+Q, of door de deur 5 seconden vast te houden)
  --oefening 1|2 opent na de naam meteen oefening 1 of 2
  --controleer   controleert Data/tumbelo1.txt en Data/tumbelo2.txt en de
                 afbeeldingen die ze noemen, zoals het spel ze zoekt en leest,
                 en meldt wat er mis is; opent geen venster
  --instellingen toont elke instelling, haar waarde en waar die vandaan komt,
                 en stopt; opent geen venster
  -h, --help     toont deze hulp en stopt
  -v, --version  toont het versienummer en stopt

Elk vragenbestand wordt apart gezocht; de eerste map die het heeft, telt:
  1. de vragenset van --vragen MAP;
  2. de map van waaruit tumbelo start;
  3. de eigen vragenset, ~/.local/share/tumbelo;
  4. de map van het programma, met de meegeleverde vragen.
De afbeeldingen van een vragenbestand worden gezocht onder zijn eigen
vragenset, daarna onder de map van het programma.

Afsluitstatus: 0 als alles goed ging of --controleer geen fouten vond
(opmerkingen mogen), 1 als --controleer een fout vond of de vragenset van
--vragen geen vragenbestand heeft, 2 bij een verkeerde optie.

De instellingen staan onder [algemeen] in /etc/xdg/tumbelo/tumbelo.conf (voor
iedereen op de computer) en in ~/.config/tumbelo/tumbelo.conf (eigen), zoals
vragen=MAP, voorlezen=uit, aftellen=uit, muziek=uit, deuntje=1 tot 8,
schakelaar=1, scantijd=2, drempel=0.05,0.3, klas=aan. Het eigen bestand gaat
voor dat van de computer, de opdrachtregel gaat voor allebei; wat onder
[vast] in /etc/xdg/tumbelo/tumbelo.conf staat, kan niemand anders veranderen.

Meer over eigen vragen en hun afbeeldingen: man tumbelo.
)";

// Every option the program knows, in one parser for the program with and without a window.
struct Opties
{
    // Members are initialised in the order they are declared, so all options exist before the
    // constructor's body hands them to the parser.
    QCommandLineParser parser;
    // The description stays empty because the help text is written by hand. The third argument,
    // the value's name, is what makes an option take a value; verwerk also uses it to tell options
    // from switches.
    const QCommandLineOption vragen {QStringLiteral("vragen"), QString(), QStringLiteral("MAP")};
    const QCommandLineOption schakelaar {QStringLiteral("schakelaar"), QString(),
                                         QStringLiteral("AANTAL")};
    const QCommandLineOption scantijd {QStringLiteral("scantijd"), QString(),
                                       QStringLiteral("SECONDEN")};
    const QCommandLineOption drempel {QStringLiteral("drempel"), QString(),
                                      QStringLiteral("SECONDEN,SECONDEN")};
    // Without a value's name this is a switch: it is set or it is not, and "--klas=1" is a
    // mistake.
    const QCommandLineOption klas {QStringLiteral("klas")};
    const QCommandLineOption oefening {QStringLiteral("oefening"), QString(),
                                       QStringLiteral("1|2")};
    const QCommandLineOption controleer {QStringLiteral("controleer")};
    const QCommandLineOption instellingen {QStringLiteral("instellingen")};
    // An ordinary option instead of the parser's built-in help, so that verwerk can print its own
    // text.
    const QCommandLineOption hulp {
            QStringList {QStringLiteral("h"), QStringLiteral("?"), QStringLiteral("help")}};
    const QCommandLineOption versie {QStringList {QStringLiteral("v"), QStringLiteral("version")}};

    explicit Opties(const QStringList &argumenten)
    {
        // "-platform" is the windowing toolkit's, not -p -l -a ...; read letter by letter,
        // "-reverse" would ask for the version.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        // The options must be known before parse() runs. parse() only records what it finds and
        // returns false on a mistake; unlike process(), it prints nothing and does not end the
        // program.
        parser.addOptions({vragen, schakelaar, scantijd, drempel, klas, oefening, controleer,
                           instellingen, hulp, versie});
        m_gelezen = parser.parse(argumenten);
    }

    // The parser accepts loose arguments, but this program has none: "tumbelo 2" parses well and
    // still counts as not read.
    bool gelezen() const { return m_gelezen && parser.positionalArguments().isEmpty(); }

    // An option this parser does not know may be the windowing toolkit's; any other mistake is
    // told at once, without a display.
    bool zonderVenster() const
    {
        // "--oefening" without its value is a mistake with no unknown name, so it is told without
        // a window. "-platform offscreen" leaves the name "platform" unknown, so the answer is
        // false and the windowing toolkit gets its turn.
        return parser.isSet(controleer) || parser.isSet(instellingen) || parser.isSet(hulp)
               || parser.isSet(versie) || (!gelezen() && parser.unknownOptionNames().isEmpty());
    }

private:
    bool m_gelezen = false;
};

// The option's name as typed, without its dashes and value.
QString naamVan(const QString &argument)
{
    // "--vragen=/a=b" gives "vragen" and "-v" gives "v": one or two dashes go, then everything
    // from the first "=" on.
    const QString zonderStreepjes = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    return zonderStreepjes.section(QLatin1Char('='), 0, 0);
}

// What the parser could not read, in Dutch and as it was typed.
QString fout(const Opties &opties, const QStringList &argumenten)
{
    // Call this only when gelezen() is false: the last lines take a missing value for granted once
    // the other mistakes are ruled out. The list must also hold the program's name, since the
    // search skips the first entry.
    const QStringList onbekend = opties.parser.unknownOptionNames();
    // Finds the first argument that fits, in the form it was typed, or gives an empty text when
    // none does.
    const auto getypt = [&](const auto &past) {
        const auto a = std::find_if(argumenten.begin() + 1, argumenten.end(), past);
        return a == argumenten.end() ? QString() : *a;
    };
    if (!onbekend.isEmpty()) {
        // The parser gives only the bare name. For "--foo=3" it reports "foo", and this search
        // brings back "--foo=3" for the message.
        const QString wat = getypt([&](const QString &a) {
            return a.startsWith(QLatin1Char('-')) && naamVan(a) == onbekend.first();
        });
        return QStringLiteral("onbekende optie of argument \"%1\"")
                .arg(wat.isEmpty() ? onbekend.first() : wat);
    }
    if (!opties.parser.positionalArguments().isEmpty()) {
        return QStringLiteral("onbekende optie of argument \"%1\"")
                .arg(opties.parser.positionalArguments().first());
    }
    // The parser's other complaints are about values: one given to a switch, or none after an
    // option that takes one, which can only be the last argument.
    const auto neemtWaarde = [&opties](const QString &naam) {
        // An option that takes a value belongs in this list. If it is left out, its correct
        // "--naam=3" would get the blame when a later option lacks its value.
        for (const QCommandLineOption *optie :
             {&opties.vragen, &opties.schakelaar, &opties.scantijd, &opties.drempel,
              &opties.oefening}) {
            if (optie->names().contains(naam))
                return true;
        }
        return false;
    };
    // For "--klas=1" the name is "klas", which takes no value, so the message names "--klas" as
    // the one that should have none.
    const QString metWaarde = getypt([&](const QString &a) {
        return a.startsWith(QLatin1Char('-')) && a.contains(QLatin1Char('='))
               && !neemtWaarde(naamVan(a));
    });
    if (!metWaarde.isEmpty())
        return QStringLiteral("bij \"%1\" hoort geen waarde").arg(metWaarde.section('=', 0, 0));
    // Only --vragen asks for a folder by name; the other options get the general wording below.
    if (naamVan(argumenten.last()) == QLatin1String("vragen"))
        return QStringLiteral("na \"%1\" hoort een map").arg(argumenten.last());
    return QStringLiteral("na \"%1\" hoort een waarde").arg(argumenten.last());
}

} // namespace

// Only looks: it parses into a temporary object, writes nothing and changes no setting, so it can
// be asked before verwerk.
bool zonderVenster(const QStringList &argumenten)
{
    return Opties(argumenten).zonderVenster();
}

// Goes from what needs least to what needs most: mistakes of typing, help and version, the
// settings files, the options over them, and last the check. Each step that ends the program
// flushes its stream and returns the status at once.
std::optional<int> verwerk(const QStringList &argumenten, QTextStream &uit, QTextStream &fouten)
{
    const Opties opties(argumenten);
    // An unknown option is a mistake here, even where zonderVenster left it open. The windowing
    // toolkit's own options must therefore be gone from the list by now.
    if (!opties.gelezen()) {
        fouten << QStringLiteral("tumbelo: %1\nZie \"tumbelo --help\" voor de opties.\n")
                          .arg(fout(opties, argumenten));
        fouten.flush();
        return 2;
    }
    // Help and version come before the settings files are read, so no warning about a file gets
    // between.
    if (opties.parser.isSet(opties.hulp)) {
        // This hulp is the text at the top; opties.hulp is the option.
        uit << QString::fromUtf8(hulp);
        uit.flush();
        return 0;
    }
    if (opties.parser.isSet(opties.versie)) {
        // Joined to the text by the compiler, so TUMBELO_VERSION has to be a string literal.
        uit << QStringLiteral("tumbelo " TUMBELO_VERSION "\n");
        uit.flush();
        return 0;
    }

    // The files first, then what the command line says instead. A bad value in a file is passed
    // over with a line; one typed now is a mistake to correct. What the school locked stays, with
    // a line: that is no mistake of typing.
    QStringList waarschuwingen;
    // A local copy that collects all changes. The shared settings are replaced only after every
    // option has been accepted, so a mistake halfway leaves them as they were.
    Instellingen::Configuratie configuratie = Instellingen::lees(waarschuwingen);
    for (const QString &regel : std::as_const(waarschuwingen))
        fouten << QStringLiteral("tumbelo: %1\n").arg(regel);
    // Ties each option to the key its setting has in the files. Every key must be known to
    // Instellingen::sleutel, whose answer is used below without a test. --oefening is not here, as
    // it is handled on its own further down.
    const struct
    {
        const QCommandLineOption &optie;
        const char *sleutel;
    } lezers[] = {{opties.vragen, "vragen"},
                  {opties.schakelaar, "schakelaar"},
                  {opties.scantijd, "scantijd"},
                  {opties.drempel, "drempel"},
                  {opties.klas, "klas"}};
    for (const auto &lezer : lezers) {
        if (!opties.parser.isSet(lezer.optie))
            continue;
        const QString naam = QLatin1String(lezer.sleutel);
        const QString getypt = QStringLiteral("--") + lezer.optie.names().first();
        // Tested before the value is read, so a wrong value for a locked setting gives this line
        // too, and not exit status 2.
        if (configuratie.isVast(naam)) {
            fouten << QStringLiteral("tumbelo: %1 wordt niet gebruikt: %2 is vastgezet door de "
                                     "school in %3\n")
                              .arg(getypt, naam,
                                   configuratie.herkomst.value(naam,
                                                               Instellingen::systeemBestand()));
            continue;
        }
        // A switch without a value (--klas) turns its setting on.
        const QString tekst = lezer.optie.valueName().isEmpty() ? QStringLiteral("aan")
                                                                : opties.parser.value(lezer.optie);
        // lees puts the value into configuratie and returns why it could not; an empty text means
        // it was accepted. The first refusal ends the run, so later options are not looked at.
        if (const QString waarom = Instellingen::sleutel(naam)->lees(tekst, configuratie);
            !waarom.isEmpty()) {
            fouten << QStringLiteral("tumbelo: %1 %2\nZie \"tumbelo --help\" voor de opties.\n")
                              .arg(getypt, waarom);
            fouten.flush();
            return 2;
        }
        // Recorded only once the value is accepted, so the overview of --instellingen names the
        // command line just for settings it really changed.
        configuratie.herkomst.insert(naam, QStringLiteral("opdrachtregel"));
    }
    if (opties.parser.isSet(opties.oefening)) {
        const QString tekst = opties.parser.value(opties.oefening).trimmed();
        // Compared as text, so "01" and "1.0" are refused and toInt() below cannot fail. Spaces
        // around the number are allowed, but the message repeats the value as typed.
        if (tekst != QLatin1String("1") && tekst != QLatin1String("2")) {
            fouten << QStringLiteral("tumbelo: --oefening moet 1 of 2 zijn, niet \"%1\"\n"
                                     "Zie \"tumbelo --help\" voor de opties.\n")
                              .arg(opties.parser.value(opties.oefening));
            fouten.flush();
            return 2;
        }
        configuratie.oefening = tekst.toInt();
    }
    // Brings the warnings collected so far out before the overview, the check or the game begins.
    fouten.flush();
    // Comes after the options are laid over the files, so it shows the values the game would get,
    // but before anything shared is changed.
    if (opties.parser.isSet(opties.instellingen)) {
        uit << Instellingen::overzicht(configuratie);
        uit.flush();
        return 0;
    }
    Algemeen::Configuratie = configuratie;

    const bool controleer = opties.parser.isSet(opties.controleer);
    // The folder may come from a settings file as well as from --vragen; the steps below treat
    // both alike.
    if (!configuratie.vragen.isEmpty()) {
        // Has to come before vragensetFout and the check, since both ask Mappen for this folder.
        Mappen::setVragenMap(configuratie.vragen);
        // A check of a mistyped set would check the shipped files and pass: a teacher's script
        // that checks before copying must fail instead.
        if (const QString fout = controleer ? App::vragensetFout() : QString(); !fout.isEmpty()) {
            fouten << QStringLiteral("tumbelo: %1\n").arg(fout);
            fouten.flush();
            return 1;
        }
        // The child still gets questions, from the places further down; the adult who started it
        // reads why they are not the set's.
        if (!controleer && !QFileInfo(Mappen::vragenMap()).isDir()) {
            fouten << QStringLiteral("tumbelo: de vragenset \"%1\" is geen map; de vragen komen "
                                     "van elders\n")
                              .arg(Mappen::vragenMap());
            fouten.flush();
        }
    }
    // The 0 or 1 of the check becomes the exit status. checkPicture is handed over as the judge of
    // the pictures.
    if (controleer)
        return App::controleer(uit, Toolkit::checkPicture);
    // Empty, not 0: a 0 would end the program as a success before the game had begun.
    return std::nullopt;
}

} // namespace Opdrachtregel
