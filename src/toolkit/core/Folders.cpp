/*
 * Turns the names the program uses for its assets into paths on the disk. Two settings that last
 * the whole run, the application folder and the chosen question set, feed ordered lists of
 * folders; a lookup walks such a list and takes the first folder that holds the file, with
 * findPath matching each part of the name. Folders are kept without a closing separator, because
 * the lists drop doubles by comparing text. Picture names come out of question files, so
 * vraagAfbeelding checks them both as text and by where the file found really lies.
 */
#include "Folders.h"

#include "Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

namespace Toolkit {

namespace {

// Empty means not decided yet: applicationFolder() then works the folder out and keeps it here.
QString &folderSetting()
{
    static QString folder;
    return folder;
}

QString withoutClosingSeparator(QString path)
{
    // A lone "/" stays as it is; chopping it would turn the root into an empty path.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace

QString applicationFolder()
{
    QString &folder = folderSetting();
    if (folder.isEmpty()) {
        // Qt knows this path only once the application object exists, so the first call without a
        // folder set must come after that.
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
    // An empty folder stays empty through cleanPath, which makes the next applicationFolder() work
    // it out afresh.
    folderSetting() = withoutClosingSeparator(QDir::cleanPath(folder));
}

QString currentDirectory()
{
    return withoutClosingSeparator(QDir::currentPath());
}

QString findPath(const QString &base, const QString &relative)
{
    const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Empty parts are dropped, so a relative path that starts with "/" still names something below
    // base.
    const QString exact = base + QLatin1Char('/') + parts.join(QLatin1Char('/'));
    if (QFileInfo::exists(exact))
        return exact;

    QString found = base;
    for (const QString &part : parts) {
        const QString next = found + QLatin1Char('/') + part;
        // An exact name goes before one in another letter case, and the choice is final: a part
        // missing further on does not bring the search back. For "data/Appel.png" with only
        // "Data/appel.png" on the disk, both parts come from the listing and the result has the
        // disk's spelling.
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

namespace {

QString &vragenMapSetting()
{
    static QString map;
    return map;
}

// The first folder that holds `relatief` as a file.
Vindplaats zoek(const QStringList &mappen, const QString &relatief)
{
    for (const QString &map : mappen) {
        const QString pad = findPath(map, relatief);
        // A folder that happens to bear the name does not count as the file.
        if (QFileInfo(pad).isFile())
            return {pad, map};
    }
    return {mappen.isEmpty() ? relatief : findPath(mappen.first(), relatief), {}};
}

// The added "/" ends the match at a folder's border: "/set2/a.png" does not lie in "/set". Both
// paths must be canonical, since only their text is compared.
bool ligtIn(const QString &echt, const QString &map)
{
    return echt.startsWith(map + QLatin1Char('/'));
}

} // namespace

QString beeld(const QString &naam)
{
    return findPath(applicationFolder(), QStringLiteral("Beeld/") + naam);
}

QString effect(const QString &naam)
{
    return findPath(applicationFolder(), QStringLiteral("Geluid/") + naam);
}

QString help()
{
    return findPath(applicationFolder(), QStringLiteral("Data/Help.txt"));
}

Vindplaats zoekDeuntje(const QString &naam)
{
    QStringList mappen {currentDirectory()};
    if (applicationFolder() != mappen.first())
        mappen << applicationFolder();
    return zoek(mappen, QStringLiteral("Geluid/") + naam);
}

QString deuntje(const QString &naam)
{
    return zoekDeuntje(naam).bestand;
}

void setVragenMap(const QString &map)
{
    // The empty name is handled apart because absoluteFilePath would make the current directory of
    // it.
    vragenMapSetting() = map.isEmpty() ? QString()
                                       : Toolkit::withoutClosingSeparator(QDir::cleanPath(
                                               QDir::current().absoluteFilePath(map)));
}

QString vragenMap()
{
    return vragenMapSetting();
}

QString eigenVragenMap()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : QDir::cleanPath(data + QStringLiteral("/tumbelo"));
}

QStringList vragenMappen()
{
    QStringList mappen;
    for (const QString &map :
         {vragenMap(), currentDirectory(), eigenVragenMap(), applicationFolder()}) {
        // Empty entries are a question set that was not given or a user data folder that Qt cannot
        // name.
        if (!map.isEmpty() && !mappen.contains(map))
            mappen << map;
    }
    return mappen;
}

Vindplaats zoekInVragenMappen(const QString &relatief)
{
    return zoek(vragenMappen(), relatief);
}

Vindplaats zoekVragen(int oefening)
{
    return zoekInVragenMappen(QStringLiteral("Data/tumbelo%1.txt").arg(oefening));
}

QString vragen(int oefening)
{
    return zoekVragen(oefening).bestand;
}

QString vragenMapVan(const QString &bestand)
{
    // From "/x/set/Data/tumbelo1.txt" this is "/x/set/Data": its fileName() is "Data" and its own
    // absolutePath() is the set, "/x/set". Letter case is ignored because findPath may have found
    // the folder as "data".
    const QFileInfo data(QFileInfo(bestand).absolutePath());
    if (data.fileName().compare(QLatin1String("Data"), Qt::CaseInsensitive) != 0)
        return {};
    return Toolkit::withoutClosingSeparator(QDir::cleanPath(data.absolutePath()));
}

QStringList afbeeldingMappen(const QString &map)
{
    QStringList mappen;
    if (!map.isEmpty() && QDir(map) != QDir::root())
        mappen << map;
    // The application folder ends up in the list either way, so the list is never empty and
    // vraagAfbeelding may take its first().
    if (!mappen.contains(applicationFolder()))
        mappen << applicationFolder();
    return mappen;
}

QString vraagAfbeelding(const QString &veld, const QString &map, const QString &bestand, int regel)
{
    QString relative = veld;
    // Comes before the checks, so that "..\a.png" and "\\server\a.png" are recognised by their "/"
    // forms.
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));

    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    const bool network = relative.startsWith(QStringLiteral("//"));
    // Whole parts are compared: "a..b.png" passes, while "x/../y.png" is refused although it would
    // stay inside the folder.
    const bool climbs = relative.split(QLatin1Char('/')).contains(QStringLiteral(".."));
    const auto refuse = [&] {
        return Toolkit::Error(bestand,
                              QStringLiteral("de afbeelding \"%1\" ligt buiten de vragenset en "
                                             "de map van het programma en wordt niet geopend.")
                                      .arg(veld),
                              regel);
    };
    if (network || climbs || drive.match(relative).hasMatch())
        throw refuse();

    const QStringList mappen = afbeeldingMappen(map);
    // The folders in canonical form, to compare with canonical files: a set reached through a link
    // would otherwise seem not to hold its own pictures. A folder that does not exist has no such
    // form and is left out.
    QStringList echteMappen;
    for (const QString &m : std::as_const(mappen)) {
        const QString echt = QFileInfo(m).canonicalFilePath();
        if (!echt.isEmpty())
            echteMappen << echt;
    }

    for (const QString &m : std::as_const(mappen)) {
        const QString path = findPath(m, relative);
        // A link may point elsewhere: what counts is where the file really is.
        const QString real = QFileInfo(path).canonicalFilePath();
        // Empty when this folder does not hold the picture, or holds a link that leads nowhere;
        // the next folder gets its turn.
        if (real.isEmpty())
            continue;
        // Lying in any of the folders is enough, so a link in the set may lead into the
        // application folder. A file outside them all ends the lookup at once, without trying the
        // next folder.
        if (std::none_of(echteMappen.begin(), echteMappen.end(),
                         [&](const QString &echt) { return ligtIn(real, echt); }))
            throw refuse();
        return path;
    }
    return findPath(mappen.first(), relative);
}

QString vraagAfbeelding(const QString &veld, const QString &bestand, int regel)
{
    return vraagAfbeelding(veld, vragenMapVan(bestand), bestand, regel);
}

QString veiligeNaam(const QString &naam)
{
    QString uit;
    // Form KD splits "é" into "e" and an accent, and the accent is dropped. A run of other
    // characters becomes one "-", never at the start: "Crème brûlée!" gives "creme-brulee-", and
    // the closing "-" goes below. Different names can give the same result, as "Appel" and
    // "appel!" do.
    for (const QChar c : naam.normalized(QString::NormalizationForm_KD)) {
        if (c.isMark())
            continue;
        const char16_t u = c.toLower().unicode();
        if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9'))
            uit += QChar(u);
        else if (!uit.isEmpty() && !uit.endsWith(QLatin1Char('-')))
            uit += QLatin1Char('-');
    }
    constexpr int langste = 40;
    uit = uit.left(langste);
    // After the cut, since cutting at the limit can leave a "-" at the end too.
    while (uit.endsWith(QLatin1Char('-')))
        uit.chop(1);
    if (uit.isEmpty())
        return QStringLiteral("afbeelding");
    static const QRegularExpression gereserveerd(
            QStringLiteral("^(con|prn|aux|nul|com[0-9]|lpt[0-9])$"));
    // Matched against the whole name: "con" becomes "con-fruit", "conference" stays.
    if (gereserveerd.match(uit).hasMatch())
        uit += QStringLiteral("-fruit");
    return uit;
}

QString stemBestand(const QString &naam)
{
    return QStringLiteral("Stem/") + veiligeNaam(naam) + QStringLiteral(".wav");
}

QStringList stemPaden(const QString &naam, const QString &map)
{
    QStringList paden;
    // One path for each folder, whether or not the file is there; the caller tests them in this
    // order.
    for (const QString &folder : afbeeldingMappen(map))
        paden << Toolkit::findPath(folder, stemBestand(naam));
    return paden;
}

} // namespace Mappen
