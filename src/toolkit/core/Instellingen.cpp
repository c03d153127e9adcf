#include "Instellingen.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace Instellingen {

namespace {

QString algemeen(const QString &sleutel)
{
    // Only the user's own file for now: the system-wide one comes with the settings that a school
    // gives every user.
    const QSettings settings(bestand(), QSettings::IniFormat);
    const QVariant waarde = settings.value(QStringLiteral("algemeen/") + sleutel);
    // An INI value with a comma in it reads as a list; a path may hold one.
    if (waarde.typeId() == QMetaType::QStringList)
        return waarde.toStringList().join(QLatin1Char(','));
    return waarde.toString();
}

} // namespace

QString bestand()
{
    // Named here rather than by organisation and application: QSettings would give an INI file
    // the extension .ini, and keep the folder it found first for the whole run.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/tumbelo/tumbelo.conf");
}

QString soundFont()
{
    return algemeen(QStringLiteral("soundfont"));
}

namespace {

// A number of seconds as a person writes it: "2", "1.5" or "1,5".
bool seconden(const QString &tekst, double &waarde)
{
    bool ok = false;
    waarde = QString(tekst).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    return ok;
}

} // namespace

QString leesSchakelaar(const QString &tekst, Schakelspel &spel)
{
    const QString t = tekst.trimmed();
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
    spel.scantijdMs = int(s * 1000 + 0.5);
    return {};
}

QString leesDrempel(const QString &tekst, Schakelspel &spel)
{
    // "STUITER,DUBBEL" in seconds; with a comma as the decimal sign, a semicolon between them.
    const QChar tussen = tekst.contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(',');
    const QStringList delen = tekst.split(tussen);
    double stuiter = 0, dubbel = 0;
    if (delen.size() != 2 || !seconden(delen[0], stuiter) || !seconden(delen[1], dubbel)
        || !(stuiter >= 0 && stuiter <= 0.5) || !(dubbel >= 0 && dubbel <= 2))
        return QStringLiteral("moet twee aantallen seconden zijn, zoals 0.05,0.3: de kortste "
                              "druk (0 tot 0,5) en de tijd tot een tweede druk telt (0 tot 2), "
                              "niet \"%1\"")
                .arg(tekst);
    spel.stuiterMs = int(stuiter * 1000 + 0.5);
    spel.dubbelMs = int(dubbel * 1000 + 0.5);
    return {};
}

} // namespace Instellingen

namespace Instellingen {

Schakelspel schakelspel(QStringList &waarschuwingen)
{
    Schakelspel spel;
    const struct
    {
        const char *sleutel;
        QString (*lees)(const QString &, Schakelspel &);
    } lezers[] = {
            {"schakelaar", leesSchakelaar}, {"scantijd", leesScantijd}, {"drempel", leesDrempel}};
    for (const auto &lezer : lezers) {
        const QString tekst = algemeen(QLatin1String(lezer.sleutel));
        if (tekst.isEmpty())
            continue;
        if (const QString waarom = lezer.lees(tekst, spel); !waarom.isEmpty())
            waarschuwingen << QStringLiteral("%1: [algemeen] %2 %3; de standaardwaarde geldt")
                                      .arg(bestand(), QLatin1String(lezer.sleutel), waarom);
    }
    return spel;
}

} // namespace Instellingen
