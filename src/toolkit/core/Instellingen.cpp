/*
 * Reads the run's settings from two INI files, first the system-wide one and then the user's, into
 * one Configuratie. A single table ties each setting's name to the function that reads it, the one
 * that writes it back as text and its description; reading, lookup and the printed overview all go
 * through that table. Each reader returns an empty string on success, or else the reason in Dutch,
 * and then leaves the configuration as it was. Faults in a file become warnings and never stop the
 * reading. The order of the files matters, because the locks set by the first decide what the
 * second may change.
 */
#include "Instellingen.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

namespace Instellingen {

namespace {

// Starts with "/" because it is put straight behind a folder.
const QString configuratieNaam = QStringLiteral("/tumbelo/tumbelo.conf");

// A number of seconds as a person writes it: "2", "1.5" or "1,5".
bool seconden(const QString &tekst, double &waarde)
{
    bool ok = false;
    // Works on a copy, as replace() changes the string it is called on. Only a decimal sign is
    // understood: "1.000,5" becomes "1.000.5" and fails.
    waarde = QString(tekst).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    return ok;
}

// Seconds as the readers take them back, with a point.
QString alsSeconden(int ms)
{
    // Gives "1.5" for 1500 and "2" for 2000. Six digits are enough for every whole number of
    // milliseconds that the readers accept, at most 10000.
    return QString::number(ms / 1000.0, 'g', 6);
}

} // namespace

QString bestand()
{
    // Named here rather than by organisation and application: QSettings would give an INI file
    // the extension .ini, and keep the folder it found first for the whole run.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + configuratieNaam;
}

QString systeemBestand()
{
    // Qt's list is the user's folder first, then those of XDG_CONFIG_DIRS in their order; the
    // user's folder may be among those too.
    QStringList mappen = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    // Taken out by position, since the first entry is the user's own folder, which bestand()
    // covers.
    if (!mappen.isEmpty())
        mappen.removeFirst();
    if (mappen.isEmpty())
        return QStringLiteral("/etc/xdg") + configuratieNaam;
    // Only the first file found is used; files further down the list are not merged with it.
    for (const QString &map : std::as_const(mappen)) {
        if (QFileInfo::exists(map + configuratieNaam))
            return map + configuratieNaam;
    }
    // No file exists yet: the name returned is where one would be looked for first, which is also
    // what a warning can show.
    return mappen.first() + configuratieNaam;
}

QString leesSchakelaar(const QString &tekst, Schakelspel &spel)
{
    const QString t = tekst.trimmed();
    // Compared as text, so "01" and "+1" are refused and the cast below only ever gets 0, 1 or 2.
    if (t == QLatin1String("0") || t == QLatin1String("1") || t == QLatin1String("2")) {
        spel.schakelaar = Schakelaar(t.toInt());
        return {};
    }
    return QStringLiteral("moet 0 (muis en toetsen), 1 of 2 (schakelaars) zijn, niet \"%1\"")
            .arg(tekst);
}

QString leesScantijd(const QString &tekst, Schakelspel &spel)
{
    double s = 0;
    // Written out, so that NaN and infinities fail too.
    if (!seconden(tekst, s) || !(s >= 0.5 && s <= 10.0))
        return QStringLiteral("moet een aantal seconden van 0,5 tot 10 zijn, niet \"%1\"")
                .arg(tekst);
    // The half rounds to the nearest millisecond, as int() cuts off: 1.2346 s gives 1235.1 and so
    // 1235.
    spel.scantijdMs = int(s * 1000 + 0.5);
    return {};
}

QString leesDrempel(const QString &tekst, Schakelspel &spel)
{
    // "STUITER,DUBBEL" in seconds; with a comma as the decimal sign, a semicolon between them.
    const QChar tussen = tekst.contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(',');
    // "0.05,0.3" is split at the comma and "0,05;0,3" at the semicolon, both giving 50 and 300 ms.
    // "0,05,0,3" falls into four parts and is refused.
    const QStringList delen = tekst.split(tussen);
    double stuiter = 0, dubbel = 0;
    if (delen.size() != 2 || !seconden(delen[0], stuiter) || !seconden(delen[1], dubbel)
        || !(stuiter >= 0 && stuiter <= 0.5) || !(dubbel >= 0 && dubbel <= 2))
        return QStringLiteral("moet twee aantallen seconden zijn, zoals 0.05,0.3: de kortste "
                              "druk (0 tot 0,5) en de tijd tot een tweede druk telt (0 tot 2), "
                              "niet \"%1\"")
                .arg(tekst);
    // Stored only after both numbers have passed, so a bad second number does not leave a new
    // first one behind.
    spel.stuiterMs = int(stuiter * 1000 + 0.5);
    spel.dubbelMs = int(dubbel * 1000 + 0.5);
    return {};
}

namespace {

// The field is a template argument, so that each on/off setting gets a plain function that fits in
// the table. Capitals and outer spaces are accepted: " Aan " reads as aan.
template<bool Configuratie::*veld>
QString leesAanUit(const QString &tekst, Configuratie &c)
{
    const QString t = tekst.trimmed().toLower();
    if (t != QLatin1String("aan") && t != QLatin1String("uit"))
        return QStringLiteral("moet aan of uit zijn, niet \"%1\"").arg(tekst);
    c.*veld = t == QLatin1String("aan");
    return {};
}

template<bool Configuratie::*veld>
QString toonAanUit(const Configuratie &c)
{
    return c.*veld ? QStringLiteral("aan") : QStringLiteral("uit");
}

// A folder or a file, taken as written: whether it is there is asked where it is used.
template<QString Configuratie::*veld>
QString leesPad(const QString &tekst, Configuratie &c)
{
    c.*veld = tekst;
    return {};
}

template<QString Configuratie::*veld>
QString toonPad(const Configuratie &c)
{
    return c.*veld;
}

// Digits with anything behind them, such as "3x", fail in toInt and are refused like a number out
// of range.
QString leesDeuntje(const QString &tekst, Configuratie &c)
{
    bool ok = false;
    const int code = tekst.trimmed().toInt(&ok);
    if (!ok || code < 1 || code > 8)
        return QStringLiteral("moet een getal van 1 tot 8 zijn, niet \"%1\"").arg(tekst);
    c.deuntje = code;
    return {};
}

// A new setting needs a row here and a field to hold it; the files, sleutel() and overzicht() then
// know it. What the third column writes must be readable by the second, since overzicht() promises
// text that can be copied into a file. The rows' order is the order of the overview.
const Sleutel alleSleutels[] = {
        {"vragen", leesPad<&Configuratie::vragen>, toonPad<&Configuratie::vragen>,
         "de vragenset die eerst gezocht wordt: een map met Data/tumbelo1.txt, "
         "Data/tumbelo2.txt of beide"},
        {"voorlezen", leesAanUit<&Configuratie::voorlezen>, toonAanUit<&Configuratie::voorlezen>,
         "voorlezen bij de start: aan of uit"},
        {"aftellen", leesAanUit<&Configuratie::aftellen>, toonAanUit<&Configuratie::aftellen>,
         "de aftelling van 10 seconden bij de start: aan of uit"},
        {"muziek", leesAanUit<&Configuratie::muziek>, toonAanUit<&Configuratie::muziek>,
         "de muziek bij de start: aan of uit"},
        {"deuntje", leesDeuntje, [](const Configuratie &c) { return QString::number(c.deuntje); },
         "het deuntje bij de start: 1 tot 8 (8 is het begindeuntje)"},
        {"schakelaar",
         [](const QString &t, Configuratie &c) { return leesSchakelaar(t, c.schakelspel); },
         [](const Configuratie &c) { return QString::number(int(c.schakelspel.schakelaar)); },
         "kiezen met de muis en de toetsen (0), een schakelaar (1) of twee (2)"},
        {"scantijd",
         [](const QString &t, Configuratie &c) { return leesScantijd(t, c.schakelspel); },
         [](const Configuratie &c) { return alsSeconden(c.schakelspel.scantijdMs); },
         "hoe lang de ring met een schakelaar op elke keuze blijft: 0,5 tot 10 seconden"},
        {"drempel", [](const QString &t, Configuratie &c) { return leesDrempel(t, c.schakelspel); },
         [](const Configuratie &c) {
             // The numbers have a decimal point, which leaves the comma free to separate them: 50
             // and 300 ms give "0.05,0.3", which leesDrempel reads back.
             return alsSeconden(c.schakelspel.stuiterMs) + QLatin1Char(',')
                    + alsSeconden(c.schakelspel.dubbelMs);
         },
         "de kortste druk die telt en hoe lang een tweede druk niet telt, in seconden"},
        {"klas", leesAanUit<&Configuratie::klas>, toonAanUit<&Configuratie::klas>,
         "klasmodus, kind na kind: aan of uit"},
        {"resultaten", leesAanUit<&Configuratie::resultaten>, toonAanUit<&Configuratie::resultaten>,
         "de resultaten van elk kind bewaren: aan of uit"},
        {"resultaten-map", leesPad<&Configuratie::resultatenMap>,
         toonPad<&Configuratie::resultatenMap>, "de map waarin de resultaten bewaard worden"},
        {"soundfont", leesPad<&Configuratie::soundFont>, toonPad<&Configuratie::soundFont>,
         "de SoundFont waarmee de muziek speelt, in plaats van de eigen"},
};

// The text of a setting; an INI value with a comma in it reads as a list, and a path or the
// thresholds may hold one.
QString tekstVan(const QSettings &settings, const QString &sleutel)
{
    // For drempel=0.05,0.3 QSettings gives the list "0.05" and "0.3"; joining restores the text
    // that leesDrempel splits itself.
    const QVariant waarde = settings.value(sleutel);
    if (waarde.typeId() == QMetaType::QStringList)
        return waarde.toStringList().join(QLatin1Char(','));
    return waarde.toString();
}

// Reads one file over `c`: [algemeen], and for the system file [vast] after it.
void leesBestand(const QString &pad, bool systeem, Configuratie &c, QStringList &waarschuwingen)
{
    const QFileInfo info(pad);
    // A missing file is normal and passes in silence. A link that leads nowhere does not "exist"
    // either, but goes on to fail at the opening below and gets a warning.
    if (!info.exists() && !info.isSymLink())
        return;
    // Opened once as a trial, so that a folder or a file without read permission is reported as
    // unreadable, apart from the format fault tested further on.
    QFile proef(pad);
    if (info.isDir() || !proef.open(QIODevice::ReadOnly)) {
        waarschuwingen
                << QStringLiteral("%1: kan niet gelezen worden; het wordt overgeslagen").arg(pad);
        return;
    }
    proef.close();
    const QSettings settings(pad, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        waarschuwingen << QStringLiteral("%1: is geen instellingenbestand; het wordt overgeslagen")
                                  .arg(pad);
        return;
    }

    const QString algemeen = QStringLiteral("algemeen/");
    const QString vast = QStringLiteral("vast/");
    QStringList sleutels = settings.allKeys();
    // [algemeen] first, so that [vast] has the last word.
    std::stable_partition(sleutels.begin(), sleutels.end(),
                          [&](const QString &s) { return s.startsWith(algemeen); });
    for (const QString &volledig : std::as_const(sleutels)) {
        const QString groep = volledig.section(QLatin1Char('/'), 0, 0);
        // Everything after the first "/", so a key nested deeper, such as "algemeen/a/b", is
        // looked up as "a/b" and reported as unknown.
        const QString naam = volledig.section(QLatin1Char('/'), 1);
        const bool isAlgemeen = volledig.startsWith(algemeen);
        const bool isVast = volledig.startsWith(vast);
        const Sleutel *s = isAlgemeen || isVast ? sleutel(naam) : nullptr;
        const QString waar = isAlgemeen || isVast ? QStringLiteral("[%1] %2").arg(groep, naam)
                                                  : QStringLiteral("\"%1\"").arg(volledig);
        if (!s) {
            waarschuwingen << QStringLiteral("%1: %2 is geen instelling van tumbelo; het wordt "
                                             "overgeslagen")
                                      .arg(pad, waar);
            continue;
        }
        // Tested before the value is read: a [vast] line in the user's file neither locks nor sets
        // anything.
        if (isVast && !systeem) {
            waarschuwingen << QStringLiteral(
                                      "%1: %2: alleen de school kan instellingen vastzetten, "
                                      "in %3; het wordt overgeslagen")
                                      .arg(pad, waar, systeemBestand());
            continue;
        }
        // The file that last gave this setting a value, if one did. The warnings below name it, so
        // that the reader learns which value remains in force.
        const QString eerder = c.herkomst.value(naam);
        const QString geldt = eerder.isEmpty()
                                      ? QStringLiteral("de standaardwaarde geldt")
                                      : QStringLiteral("de waarde uit %1 geldt").arg(eerder);
        // Locks bind only the user's file. With klas=aan under the school's [vast], a klas=uit in
        // the user's [algemeen] is reported and aan stays.
        if (!systeem && c.isVast(naam)) {
            waarschuwingen << QStringLiteral("%1: %2 is vastgezet door de school; %3")
                                      .arg(pad, waar, geldt);
            continue;
        }
        // A [vast] line sets its value here just as an [algemeen] line does, and replaces it when
        // both name the setting. On failure the reader has changed nothing, so the value and the
        // origin named in the warning still hold.
        if (const QString waarom = s->lees(tekstVan(settings, volledig), c); !waarom.isEmpty()) {
            waarschuwingen << QStringLiteral("%1: %2 %3; %4").arg(pad, waar, waarom, geldt);
        } else {
            c.herkomst.insert(naam, pad);
        }
        // Locked even when its value could not be read: the school meant it to stay put.
        if (isVast)
            c.vast.insert(naam);
    }
}

} // namespace

std::span<const Sleutel> sleutels()
{
    return alleSleutels;
}

// Null for an unknown name, which callers must test. The name must match exactly, letter case
// included: "Klas" is not "klas". The pointer leads into the table and stays valid for the whole
// run.
const Sleutel *sleutel(const QString &naam)
{
    const auto s
            = std::find_if(std::begin(alleSleutels), std::end(alleSleutels),
                           [&naam](const Sleutel &s) { return naam == QLatin1String(s.naam); });
    return s == std::end(alleSleutels) ? nullptr : &*s;
}

// Starts from the defaults. The system file must be read first: it fills the locks that the user's
// file is tested against, and an unlocked value is then replaced by the user's. Warnings are added
// behind those already in the list.
Configuratie lees(QStringList &waarschuwingen)
{
    Configuratie c;
    leesBestand(systeemBestand(), true, c, waarschuwingen);
    leesBestand(bestand(), false, c, waarschuwingen);
    return c;
}

QString overzicht(const Configuratie &c)
{
    // Written as a configuration file, so that it can be copied into one; where a value came
    // from stands above it.
    QString tekst = QStringLiteral("[algemeen]\n");
    for (const Sleutel &s : alleSleutels) {
        const QString naam = QLatin1String(s.naam);
        // Settings without a recorded origin still have their default.
        QString van = c.herkomst.value(naam, QStringLiteral("standaard"));
        if (c.isVast(naam))
            van += QStringLiteral(", vast");
        // The four texts are filled in by one arg() call, so a "%1" inside a path is not taken for
        // a place to fill. The lines with ";" are comments in an INI file; only the last of the
        // three is read back.
        tekst += QStringLiteral("; %1\n; van: %2\n%3=%4\n")
                         .arg(QString::fromUtf8(s.beschrijving), van, naam, s.toon(c));
    }
    return tekst;
}

} // namespace Instellingen
