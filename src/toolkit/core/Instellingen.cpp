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

} // namespace Instellingen
