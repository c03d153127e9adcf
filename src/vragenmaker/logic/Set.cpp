/*
 * Loads the two question files of a set folder, tells whether they need saving, writes them back
 * or into another folder, and finds the pictures and voices their lines name. State is kept per
 * exercise in arrays indexed by oefening - 1. Reading fills them, comparisons use them, and a
 * successful write brings them up to date, so they must change together. The free functions at the
 * end prepare a user's own set and gather wrong answers from an open one, which a random draw then
 * turns into a proposal.
 */
#include "Set.h"

#include "Opslag.h"

#include "exercises/logic/Vraagregel.h"
#include "toolkit/core/Error.h"
#include "toolkit/core/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

namespace Vragenmaker {

namespace {

// Relative to a set's folder, so exercise 2 gives "Data/tumbelo2.txt". Callers that look for an
// existing file pass this through findPath.
QString bestandsnaam(int oefening)
{
    return QStringLiteral("Data/tumbelo%1.txt").arg(oefening);
}

// One spelling per place on disk, with links followed, so that paths can be compared as text.
// canonicalFilePath gives an empty string for a path that does not exist; then the cleaned
// absolute path has to do.
QString echt(const QString &pad)
{
    const QString canoniek = QFileInfo(pad).canonicalFilePath();
    return canoniek.isEmpty() ? QDir::cleanPath(QFileInfo(pad).absoluteFilePath()) : canoniek;
}

// The folder itself counts as inside. The slash is added before comparing, otherwise
// "/sets/dieren2" would seem to lie in "/sets/dieren".
bool ligtIn(const QString &pad, const QString &map)
{
    const QString p = echt(pad);
    const QString m = echt(map);
    return p == m || p.startsWith(m + QLatin1Char('/'));
}

// For comparing only, not for storing: " Beeld\Kat.png" and "beeld/kat.png" get the same key.
QString sleutel(const QString &veld)
{
    QString s = veld.trimmed().toCaseFolded();
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return s;
}

} // namespace

// The folder is made absolute, so a later change of working directory does not move the set. It
// must be filled in before the reading, which looks for the files below it.
Set Set::open(const QString &map)
{
    Set set;
    set.m_map = QDir::cleanPath(QFileInfo(map).absoluteFilePath());
    for (int oefening = 1; oefening <= 2; ++oefening)
        set.leesOpnieuw(oefening);
    return set;
}

// Clears everything known about this exercise before the early returns, so a missing or unreadable
// file leaves an empty Bestand and nothing of the previous reading.
void Set::leesOpnieuw(int oefening)
{
    const int i = oefening - 1;
    // Found as the child's program finds it, "data/Tumbelo1.txt" too.
    m_paden[i] = Toolkit::findPath(m_map, bestandsnaam(oefening));
    const Gelezen gelezen = leesOpSchijf(pad(oefening));
    m_bestanden[i] = Bestand();
    m_opSchijf[i].clear();
    m_gelezen[i] = false;
    m_schade[i].clear();
    m_bestaat[i] = gelezen.bestaat;
    // Kept even when the bytes cannot be taken as lines: veranderdOpSchijf compares with them, and
    // slaOpAls can take them along.
    m_ingelezen[i] = gelezen.bytes;
    if (!gelezen.fout.isEmpty()) {
        m_schade[i] = gelezen.fout;
        return;
    }
    if (!gelezen.bestaat)
        return;
    m_bestanden[i] = Bestand::uitBytes(gelezen.bytes);
    m_schade[i] = m_bestanden[i].schade();
    m_gelezen[i] = m_bestanden[i].isGelezen();
    if (m_gelezen[i])
        m_opSchijf[i] = gelezen.bytes;
}

// Compares with the bytes last read or saved, not with the edited questions, so unsaved changes
// here do not count. Existence is compared separately, because an empty file that appeared
// meanwhile has no bytes to tell it by.
bool Set::veranderdOpSchijf(int oefening) const
{
    const int i = oefening - 1;
    const Gelezen nu = leesOpSchijf(pad(oefening));
    return nu.bestaat != m_bestaat[i] || nu.bytes != m_ingelezen[i];
}

QString Set::pad(int oefening) const
{
    return m_paden[oefening - 1];
}

// A file taken as lines is compared as it would be written now, so a change that is undone again
// needs no saving. Otherwise there is nothing to compare with, and having at least one question
// decides.
bool Set::moetSchrijven(int oefening) const
{
    const int i = oefening - 1;
    const Bestand &b = m_bestanden[i];
    return m_gelezen[i] ? b.bytes() != m_opSchijf[i] : b.aantal() > 0;
}

// On failure it returns before any member changes, so the file still counts as unsaved. It does
// not ask veranderdOpSchijf itself; a caller that wants to spare another program's changes must do
// so first.
bool Set::slaOp(int oefening, QString *fout)
{
    const int i = oefening - 1;
    const QByteArray bytes = m_bestanden[i].bytes();
    if (!schrijfBestand(pad(oefening), bytes, fout))
        return false;
    // Read back as it now is on disk, so that a file saved as UTF-8 stays UTF-8.
    m_bestanden[i] = Bestand::uitBytes(bytes);
    m_opSchijf[i] = bytes;
    m_ingelezen[i] = bytes;
    m_bestaat[i] = true;
    m_gelezen[i] = true;
    m_schade[i].clear();
    return true;
}

// Both the folder and the picture go through echt, so a link in either path does not spoil the
// relative one. A picture that a link leads out of the set is not counted as the set's own. In
// exercise 2 the wrong pictures are gathered too, as the child sees all four.
QStringList Set::eigenAfbeeldingen() const
{
    QStringList uit;
    QSet<QString> gezien;
    const QDir map(echt(m_map));
    const auto neem = [&](const QString &veld) {
        const QString gevonden = zoekAfbeelding(veld);
        if (gevonden.isEmpty() || !ligtIn(gevonden, m_map))
            return;
        const QString relatief = map.relativeFilePath(echt(gevonden));
        if (!gezien.contains(relatief)) {
            gezien.insert(relatief);
            uit << relatief;
        }
    };
    // value() gives an empty string for a line that is too short, and zoekAfbeelding turns that
    // into nothing found.
    for (qsizetype r = 0; r < m_bestanden[0].aantal(); ++r)
        neem(m_bestanden[0].velden(r).value(Oefeningen::AfbeeldingVeld));
    for (qsizetype r = 0; r < m_bestanden[1].aantal(); ++r)
        for (int k = 0; k < Oefeningen::AantalAntwoorden; ++k)
            neem(m_bestanden[1].velden(r).value(Oefeningen::antwoordVeld(2, k)));
    return uit;
}

// Goes by the name each question asks, so two questions with the same name yield one voice file.
// Names without a recording are passed over.
QStringList Set::eigenStemmen() const
{
    QStringList uit;
    for (int oefening = 1; oefening <= 2; ++oefening) {
        const Bestand &b = m_bestanden[oefening - 1];
        for (qsizetype r = 0; r < b.aantal(); ++r) {
            const QString naam = b.velden(r).value(Oefeningen::naamVeld(oefening)).trimmed();
            if (naam.isEmpty())
                continue;
            const QString relatief = Mappen::stemBestand(naam);
            if (!uit.contains(relatief) && QFileInfo(m_map + QLatin1Char('/') + relatief).isFile())
                uit << relatief;
        }
    }
    return uit;
}

// A question file in `doel` is listed whatever it holds, while pictures and voices are listed only
// when their content differs. A file that cannot be opened for comparing counts as different, so
// the user is told rather than surprised.
QStringList Set::bezetIn(const QString &doel) const
{
    QStringList uit;
    for (int oefening = 1; oefening <= 2; ++oefening) {
        const QString daar = Toolkit::findPath(doel, bestandsnaam(oefening));
        if (QFileInfo::exists(daar))
            uit << QDir(doel).relativeFilePath(daar);
    }
    for (const QString &relatief : eigenAfbeeldingen() + eigenStemmen()) {
        const QString daar = doel + QLatin1Char('/') + relatief;
        if (!QFileInfo::exists(daar))
            continue;
        QFile hier(m_map + QLatin1Char('/') + relatief);
        QFile ginds(daar);
        if (!hier.open(QIODevice::ReadOnly) || !ginds.open(QIODevice::ReadOnly)
            || hier.size() != ginds.size() || hier.readAll() != ginds.readAll())
            uit << relatief;
    }
    return uit;
}

// Works in a fixed order: pictures and voices, question files, setting aside what does not belong,
// and the members last. When saving to another folder fails halfway, the set still points at its
// old folder, but files already written to `doel` stay there.
bool Set::slaOpAls(const QString &doel, QString *fout)
{
    const QString naar = QDir::cleanPath(QFileInfo(doel).absoluteFilePath());
    const auto mislukt = [&](const QString &waarom) {
        if (fout)
            *fout = waarom;
        return false;
    };
    if (inToepassingsmap(naar))
        return mislukt(QStringLiteral("in de map van het programma zelf wordt niets geschreven."));
    // Compared through echt, so the set's own folder reached by a link is also an ordinary save.
    // That writes just the files that need it.
    if (echt(naar) == echt(m_map)) {
        for (int oefening = 1; oefening <= 2; ++oefening)
            if (moetSchrijven(oefening) && !slaOp(oefening, fout))
                return false;
        return true;
    }

    // The pictures and voices first: a question file that names a picture not yet there would
    // show the child an empty place.
    for (const QString &relatief : eigenAfbeeldingen() + eigenStemmen()) {
        const QString van = m_map + QLatin1Char('/') + relatief;
        const QString daar = naar + QLatin1Char('/') + relatief;
        QFile hier(van);
        QFile ginds(daar);
        // An identical file is left untouched. The sizes are compared first, so that files of
        // different length need not be read.
        if (ginds.exists() && hier.open(QIODevice::ReadOnly) && ginds.open(QIODevice::ReadOnly)
            && hier.size() == ginds.size() && hier.readAll() == ginds.readAll())
            continue;
        if (!kopieerBestand(van, daar, fout))
            return false;
    }

    // What will be written is collected here and not in the members, which must keep describing
    // the old folder until nothing can fail any more.
    std::array<QString, 2> paden;
    std::array<QByteArray, 2> inhoud;
    std::array<bool, 2> schrijven {false, false};
    for (int oefening = 1; oefening <= 2; ++oefening) {
        const int i = oefening - 1;
        paden[i] = Toolkit::findPath(naar, bestandsnaam(oefening));
        // A file that was taken as lines is written even when all its questions have been removed.
        // An exercise with neither questions nor bytes is not written, and a file standing in its
        // place is set aside below.
        if (m_gelezen[i] || m_bestanden[i].aantal() > 0) {
            inhoud[i] = m_bestanden[i].bytes();
            schrijven[i] = true;
        } else if (m_bestaat[i] && !m_ingelezen[i].isEmpty()) {
            // A file that could not be taken as lines goes along as it is, to be mended there.
            inhoud[i] = m_ingelezen[i];
            schrijven[i] = true;
        }
        if (schrijven[i] && !schrijfBestand(paden[i], inhoud[i], fout))
            return false;
    }
    for (int oefening = 1; oefening <= 2; ++oefening) {
        const int i = oefening - 1;
        if (schrijven[i] || !QFileInfo::exists(paden[i]))
            continue;
        const QString bak = paden[i] + QStringLiteral(".bak");
        // QFile::rename does not write over an existing file, so an older ".bak" has to go first.
        QFile::remove(bak);
        if (!QFile::rename(paden[i], bak))
            return mislukt(
                    QStringLiteral("%1 hoort niet bij deze set en kan niet opzij gezet "
                                   "worden als %2.")
                            .arg(QDir::toNativeSeparators(paden[i]), QFileInfo(bak).fileName()));
    }

    // Nothing below can fail, so the set now moves to the new folder as a whole.
    m_map = naar;
    for (int oefening = 1; oefening <= 2; ++oefening) {
        const int i = oefening - 1;
        m_paden[i] = paden[i];
        // This exercise has no file in the new folder. m_gelezen is already false here, because a
        // file taken as lines always has schrijven set.
        if (!schrijven[i]) {
            m_bestaat[i] = false;
            m_ingelezen[i].clear();
            m_opSchijf[i].clear();
            m_schade[i].clear();
            continue;
        }
        m_bestaat[i] = true;
        m_ingelezen[i] = inhoud[i];
        // Bytes taken along as they were skip this step: m_gelezen stays false and m_schade keeps
        // its reason, so the damage is still reported in the new folder.
        if (m_gelezen[i] || m_bestanden[i].aantal() > 0) {
            m_bestanden[i] = Bestand::uitBytes(inhoud[i]);
            m_opSchijf[i] = inhoud[i];
            m_gelezen[i] = true;
            m_schade[i] = m_bestanden[i].schade();
        }
    }
    return true;
}

QStringList Set::afbeeldingsMappen() const
{
    return Mappen::afbeeldingMappen(m_map);
}

// A blank field is answered without a lookup. An Error from the lookup counts as not found, and so
// does a path where no file stands, such as a folder.
QString Set::zoekAfbeelding(const QString &veld) const
{
    if (veld.trimmed().isEmpty())
        return {};
    try {
        // The child's program's own lookup, so the editor shows what a series will show.
        const QString gevonden = Mappen::vraagAfbeelding(veld, m_map, pad(1), 0);
        return QFileInfo(gevonden).isFile() ? gevonden : QString();
    } catch (const Toolkit::Error &) {
        return {};
    }
}

// For "/set/Beeld/Eigen/kat.png" in the set "/set" the field becomes "\Beeld\Eigen\kat.png". The
// parameter hides the method pad() here.
QString Set::veldVoor(const QString &pad) const
{
    for (const QString &map : afbeeldingsMappen()) {
        if (!ligtIn(pad, map + QStringLiteral("/Beeld")))
            continue;
        const QString relatief = QDir(echt(map)).relativeFilePath(echt(pad));
        const QString veld = QLatin1Char('\\')
                             + QString(relatief).replace(QLatin1Char('/'), QLatin1Char('\\'));
        // The same relative path may exist in an earlier folder, and the field would then show
        // that other picture. So a field counts only when looking it up leads back to this very
        // file.
        if (echt(zoekAfbeelding(veld)) == echt(pad))
            return veld;
    }
    return {};
}

QString Set::eigenMap() const
{
    return m_map + QStringLiteral("/Beeld/Eigen");
}

// One of the two files is enough, and whether it can be read or holds questions is not looked at.
bool heeftVragen(const QString &map)
{
    return QFileInfo::exists(Toolkit::findPath(map, bestandsnaam(1)))
           || QFileInfo::exists(Toolkit::findPath(map, bestandsnaam(2)));
}

bool inToepassingsmap(const QString &map)
{
    return ligtIn(map, Toolkit::applicationFolder());
}

// Gives just the path and does not make the folder. On Linux this is usually
// ".local/share/tumbelo" in the home folder.
QString eigenSet()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/tumbelo");
}

// May be called again after a failure: a first file that was already copied is then skipped and
// the second one is tried anew.
bool kopieerMeegeleverd(const QString &map, QString *fout)
{
    if (inToepassingsmap(map)) {
        if (fout)
            *fout = QStringLiteral("in de map van het programma zelf wordt niets geschreven.");
        return false;
    }
    if (!QDir().mkpath(map + QStringLiteral("/Data"))) {
        if (fout)
            *fout = QStringLiteral("de map %1 kan niet gemaakt worden.")
                            .arg(QDir::toNativeSeparators(map + QStringLiteral("/Data")));
        return false;
    }
    for (int oefening = 1; oefening <= 2; ++oefening) {
        const QString naar = map + QLatin1Char('/') + bestandsnaam(oefening);
        if (QFileInfo::exists(naar))
            continue;
        const QString van = Toolkit::findPath(Toolkit::applicationFolder(), bestandsnaam(oefening));
        if (!QFile::copy(van, naar)) {
            if (fout)
                *fout = QStringLiteral("%1 kan niet gekopieerd worden naar %2.")
                                .arg(QDir::toNativeSeparators(van), QDir::toNativeSeparators(naar));
            return false;
        }
        // The installed copy is read-only; the set's own must not be.
        QFile(naar).setPermissions(QFile(naar).permissions() | QFile::WriteOwner);
    }
    return true;
}

// The key of `juist` is put among the seen ones at the start, so it drops out the same way a
// duplicate does. Of "Kat" and " kat" the one met first is kept, in its own spelling.
QStringList kandidaten(const Set &set, int oefening, const QString &juist)
{
    QStringList uit;
    QSet<QString> gezien {sleutel(juist)};
    const auto neem = [&](const QString &waarde) {
        if (waarde.trimmed().isEmpty())
            return;
        const QString s = sleutel(waarde);
        if (gezien.contains(s))
            return;
        gezien.insert(s);
        uit.append(waarde);
    };
    const Bestand &een = set.bestand(1);
    const Bestand &twee = set.bestand(2);
    if (oefening == 1) {
        // Names: the right ones first, then every answer of exercise 1, then exercise 2's words.
        for (qsizetype r = 0; r < een.aantal(); ++r)
            if (een.velden(r).size() > Oefeningen::naamVeld(1))
                neem(een.velden(r).at(Oefeningen::naamVeld(1)));
        for (qsizetype r = 0; r < een.aantal(); ++r)
            for (int k = 0; k < Oefeningen::AantalAntwoorden
                            && Oefeningen::antwoordVeld(1, k) < een.velden(r).size();
                 ++k)
                neem(een.velden(r).at(Oefeningen::antwoordVeld(1, k)));
        for (qsizetype r = 0; r < twee.aantal(); ++r)
            neem(twee.velden(r).value(Oefeningen::naamVeld(2)));
    } else {
        // Only pictures that are there: a wrong answer the child cannot see would give the
        // question away.
        const auto neemAfbeelding = [&](const QString &veld) {
            if (!set.zoekAfbeelding(veld).isEmpty())
                neem(veld);
        };
        for (qsizetype r = 0; r < twee.aantal(); ++r)
            for (int k = 0; k < Oefeningen::AantalAntwoorden
                            && Oefeningen::antwoordVeld(2, k) < twee.velden(r).size();
                 ++k)
                neemAfbeelding(twee.velden(r).at(Oefeningen::antwoordVeld(2, k)));
        for (qsizetype r = 0; r < een.aantal(); ++r)
            neemAfbeelding(een.velden(r).value(Oefeningen::AfbeeldingVeld));
    }
    return uit;
}

// takeAt removes each drawn candidate, so none is used twice. `kandidaten` must already lack the
// right answer, as the list from kandidaten() does. With plaats 3 the right one goes to index 2
// and indexes 0, 1 and 3 are drawn; with two candidates index 3 stays empty.
Voorstel stelVoor(const QStringList &kandidaten, const QString &juist, QRandomGenerator &toeval)
{
    QStringList over = kandidaten;
    Voorstel voorstel;
    voorstel.plaats = int(toeval.bounded(Oefeningen::AantalAntwoorden)) + 1;
    for (int k = 0; k < Oefeningen::AantalAntwoorden; ++k) {
        if (k == voorstel.plaats - 1)
            voorstel.antwoorden[k] = juist;
        else if (!over.isEmpty())
            voorstel.antwoorden[k] = over.takeAt(toeval.bounded(int(over.size())));
    }
    return voorstel;
}

} // namespace Vragenmaker
