#include "Folders.h"

#include "Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace Toolkit {

namespace {

QString &folderSetting()
{
    static QString folder;
    return folder;
}

QString withoutClosingSeparator(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace

QString applicationFolder()
{
    QString &folder = folderSetting();
    if (folder.isEmpty()) {
        const QString beside = QCoreApplication::applicationDirPath();
        folder = QFileInfo::exists(beside + QStringLiteral("/Beeld"))
                         ? beside
                         : QStringLiteral(TUMBELO_DATA_DIR);
        folder = withoutClosingSeparator(folder);
    }
    return folder;
}

void setApplicationFolder(const QString &folder)
{
    folderSetting() = withoutClosingSeparator(QDir::cleanPath(folder));
}

QString currentDirectory()
{
    return withoutClosingSeparator(QDir::currentPath());
}

QString findPath(const QString &base, const QString &relative)
{
    const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QString exact = base + QLatin1Char('/') + parts.join(QLatin1Char('/'));
    if (QFileInfo::exists(exact))
        return exact;

    QString found = base;
    for (const QString &part : parts) {
        const QString next = found + QLatin1Char('/') + part;
        if (QFileInfo::exists(next)) {
            found = next;
            continue;
        }
        const QStringList entries
                = QDir(found).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        auto match = std::find_if(entries.begin(), entries.end(), [&](const QString &entry) {
            return entry.compare(part, Qt::CaseInsensitive) == 0;
        });
        if (match == entries.end())
            return exact;
        found += QLatin1Char('/') + *match;
    }
    return found;
}

} // namespace Toolkit

namespace Mappen {

using Toolkit::applicationFolder;
using Toolkit::currentDirectory;
using Toolkit::findPath;

QString beeld(const QString &naam)
{
    return findPath(applicationFolder(), QStringLiteral("Beeld/") + naam);
}

QString effect(const QString &naam)
{
    return findPath(applicationFolder(), QStringLiteral("Geluid/") + naam);
}

QString deuntje(const QString &naam)
{
    return findPath(currentDirectory(), QStringLiteral("Geluid/") + naam);
}

QString vragen(int oefening)
{
    return findPath(currentDirectory(), QStringLiteral("Data/tumbelo%1.txt").arg(oefening));
}

QString help()
{
    return findPath(applicationFolder(), QStringLiteral("Data/Help.txt"));
}

QStringList afbeeldingMappen()
{
    return {applicationFolder()};
}

QString vraagAfbeelding(const QString &veld, const QString &bestand, int regel)
{
    return vraagAfbeelding(veld, bestand, regel, applicationFolder());
}

QString vraagAfbeelding(const QString &veld, const QString &bestand, int regel, const QString &map)
{
    QString relative = veld;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));

    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    const bool network = relative.startsWith(QStringLiteral("//"));
    const bool climbs = relative.split(QLatin1Char('/')).contains(QStringLiteral(".."));
    const auto refuse = [&] {
        return Toolkit::Error(bestand,
                              QStringLiteral("de afbeelding \"%1\" ligt buiten de map van het "
                                             "programma en wordt niet geopend.")
                                      .arg(veld),
                              regel);
    };
    if (network || climbs || drive.match(relative).hasMatch())
        throw refuse();

    const QString path = findPath(map, relative);
    // A link may still point elsewhere: compare where the file really is.
    const QString real = QFileInfo(path).canonicalFilePath();
    const QString root = QFileInfo(map).canonicalFilePath();
    if (!real.isEmpty() && !real.startsWith(root + QLatin1Char('/')))
        throw refuse();
    return path;
}

} // namespace Mappen
