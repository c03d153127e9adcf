/*
 * Judges the lines of a question file and gathers what is wrong as a list of problems, each an
 * error or a remark. keurRegel splits one line and hands it to Keuring, which writes problems and
 * found pictures into the same Regelkeuring. controleerRegels runs that over the first 23 lines
 * and adds what only the whole file shows: repeated lines, missing ones and lines that are not
 * asked. controleerBestand reads the file, calls controleerRegels and then the voice check when
 * one is wanted, and turns a file that cannot be read into a problem in its Verslag.
 */
#include "Vragencontrole.h"

#include "toolkit/core/Error.h"
#include "toolkit/core/Folders.h"
#include "toolkit/core/Text.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace Oefeningen {

namespace {

using Ernst = Probleem::Ernst;

QString aantal(qsizetype n, const char *een, const char *meer)
{
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? een : meer));
}

QString tussenAanhalingstekens(const QString &tekst)
{
    return QLatin1Char('"') + citaat(tekst) + QLatin1Char('"');
}

// A blank at either end of a field is invisible in most editors, and the usual reason why an
// answer or a picture is not found: say so.
QString spaties(const QString &veld)
{
    if (veld.isEmpty())
        return {};
    const bool voor = veld.front().isSpace();
    const bool na = veld.back().isSpace();
    if (!voor && !na)
        return {};
    const QString waar = voor && na ? QStringLiteral("begint en eindigt met een spatie")
                         : voor     ? QStringLiteral("begint met een spatie")
                                    : QStringLiteral("eindigt op een spatie");
    return QStringLiteral(" Let op: %1 %2.").arg(tussenAanhalingstekens(veld), waar);
}

// A picture named by a path of its own that the lookup does not take: pictures are looked for
// below the set and the application folder only. Said when the file is there on this disk, where
// the teacher put it.
QString elders(const QString &naam, const QString &map)
{
    // Backslashes are turned first, so "\Beeld\x.png" also starts with "/" here; it is the test on
    // the disk itself that tells a real path from a name within the set.
    const QString pad = QString(naam).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!pad.startsWith(QLatin1Char('/')) || !QFileInfo(pad).isFile())
        return {};
    QStringList mappen;
    for (const QString &m : Mappen::afbeeldingMappen(map))
        mappen << QDir::toNativeSeparators(m);
    return QStringLiteral(" Afbeeldingen worden alleen gezocht onder de vragenset en de map van "
                          "het programma (%1), niet elders op de schijf. Een afbeelding hoort in "
                          "de map Beeld van de vragenset: zet ze bijvoorbeeld in Beeld/Eigen en "
                          "schrijf \"\\Beeld\\Eigen\\%2\".")
            .arg(Toolkit::printable(mappen.join(QStringLiteral(" en "))),
                 citaat(QFileInfo(pad).fileName()));
}

// Checks the fields of one line and writes into the caller's Regelkeuring, which it holds by
// reference and which must outlive it. The methods that look at fields index them without a size
// test, so the line must have at least six. dubbeleAfbeeldingen compares the paths that
// afbeelding() stored, so it has to come after it.
class Keuring
{
public:
    Keuring(const QString &bestand, int regelNr, Regelkeuring &uit)
        : m_bestand(bestand), m_regelNr(regelNr), m_uit(uit)
    { }

    // Field numbers count from 0; -1 stands for the line as a whole. `leeg` marks a problem that
    // is about an empty field.
    void meld(int veld, Ernst ernst, const QString &tekst, bool leeg = false)
    {
        m_uit.problemen.append({m_bestand, m_regelNr, veld, ernst, tekst, leeg});
    }

    // An empty field shows the child a blank: one error for that field. True when it was empty.
    bool leeg(int veld, const QString &tekst)
    {
        if (!m_uit.velden.at(veld).isEmpty())
            return false;
        meld(veld, Ernst::Fout, tekst, true);
        return true;
    }

    // Looks the picture of field `veld` up as the screens do; tells what keeps it from showing.
    // `welke` names it in a message: "de afbeelding", "afbeelding 2".
    void afbeelding(int veld, const QString &welke, const QString &map, const Beeldkeurder &keurder)
    {
        // Each test returns when it fails, so a picture field gets at most one error, and the
        // later tests can count on the earlier ones.
        const QString &naam = m_uit.velden.at(veld);
        if (leeg(veld, QStringLiteral("%1 ontbreekt op deze regel: het veld is leeg.").arg(welke)))
            return;
        // Such a name is no file name; looking it up would only trouble the file system.
        if (std::any_of(naam.begin(), naam.end(),
                        [](QChar c) { return c.category() == QChar::Other_Control; })) {
            meld(veld, Ernst::Fout,
                 QStringLiteral("de afbeelding %1 kan niet gezocht worden: er staat een "
                                "stuurteken in de naam.")
                         .arg(tussenAanhalingstekens(naam)));
            return;
        }
        QString gevonden;
        // A name that the lookup refuses becomes a problem of this field instead of ending the
        // check, so the line's other fields are still judged.
        try {
            gevonden = Mappen::vraagAfbeelding(naam, map, m_bestand, m_regelNr);
        } catch (const Toolkit::Error &buiten) {
            meld(veld, Ernst::Fout, buiten.problem());
            return;
        }
        if (!QFileInfo(gevonden).isFile()) {
            meld(veld, Ernst::Fout,
                 QStringLiteral("de afbeelding %1 ontbreekt.").arg(tussenAanhalingstekens(naam))
                         + spaties(naam) + elders(naam, map));
            return;
        }
        // Without a `keurder`, a file that exists counts as a picture without being opened.
        switch (keurder ? keurder(gevonden) : Toolkit::PictureCheck::Picture) {
        case Toolkit::PictureCheck::Picture:
            // Set only once the tests above have passed; leesVraag1 and leesVraag2 take the
            // resolved path from here, not from the field's text.
            m_uit.afbeeldingen[veld] = gevonden;
            break;
        case Toolkit::PictureCheck::NotAPicture:
            meld(veld, Ernst::Fout,
                 QStringLiteral("de afbeelding %1 kan niet gelezen worden: het bestand is geen "
                                "afbeelding die het programma kent (PNG, JPEG, GIF of BMP).")
                         .arg(tussenAanhalingstekens(naam)));
            break;
        case Toolkit::PictureCheck::Unreadable:
            meld(veld, Ernst::Fout,
                 QStringLiteral("de afbeelding %1 kan niet gelezen worden: het bestand kan niet "
                                "geopend worden.")
                         .arg(tussenAanhalingstekens(naam)));
            break;
        }
    }

    // Exercise 1 judges an answer by comparing its text with the right name exactly.
    void juisteAntwoord()
    {
        const QString &juist = m_uit.velden.at(naamVeld(1));
        const QStringList vier = m_uit.velden.mid(antwoordVeld(1, 0), AantalAntwoorden);
        for (int i = 0; i < AantalAntwoorden; ++i)
            leeg(antwoordVeld(1, i),
                 QStringLiteral("antwoord %1 is leeg: het kind ziet een lege knop.").arg(i + 1));
        // An empty right name with an empty answer among the four does match, so neither branch
        // speaks; that answer has its own error from the loop above.
        if (juist.isEmpty() && !vier.contains(juist)) {
            meld(naamVeld(1), Ernst::Fout,
                 QStringLiteral("het juiste antwoord is leeg, dus elk antwoord telt als fout."));
        } else if (!vier.contains(juist)) {
            QString tekst = QStringLiteral("het juiste antwoord %1 staat niet precies zo bij de "
                                           "vier antwoorden, dus elk antwoord telt als fout.")
                                    .arg(tussenAanhalingstekens(juist));
            // Looks for an answer that differs only in outer spaces or capitals, to name the
            // cause. With "Appel" as the right name, "appel" gets the note on capitals; "appel "
            // gets only the one on the space, although its capital differs too.
            const auto bijna = std::find_if(vier.begin(), vier.end(), [&](const QString &a) {
                return a.trimmed().compare(juist.trimmed(), Qt::CaseInsensitive) == 0;
            });
            if (bijna != vier.end()) {
                const QString uitleg = spaties(juist) + spaties(*bijna);
                tekst += uitleg.isEmpty() ? QStringLiteral(" Er staat %1: de hoofdletters "
                                                           "verschillen.")
                                                    .arg(tussenAanhalingstekens(*bijna))
                                          : uitleg;
            }
            meld(naamVeld(1), Ernst::Fout, tekst);
        }
        // Told once, at the answer's second place; empty answers are told each on its own.
        static const char *const keer[] = {"", "", "twee", "drie", "vier"};
        // With "peer", "appel", "peer", "peer" the search after the first "peer" finds index 2, so
        // only i = 2 speaks, with n = 3 and "drie". "appel" has no second place: the search gives
        // -1, which equals no i.
        for (int i = 0; i < AantalAntwoorden; ++i) {
            const QString &antwoord = vier.at(i);
            if (antwoord.isEmpty() || vier.indexOf(antwoord, vier.indexOf(antwoord) + 1) != i)
                continue;
            const qsizetype n = vier.count(antwoord);
            meld(antwoordVeld(1, i), Ernst::Opmerking,
                 QStringLiteral("het antwoord %1 staat %2 keer bij de vier%3")
                         .arg(tussenAanhalingstekens(antwoord), QLatin1String(keer[n]),
                              antwoord != juist ? QStringLiteral(".")
                              : n == 2          ? QStringLiteral("; beide tellen als goed.")
                                                : QStringLiteral("; ze tellen alle als goed.")));
        }
    }

    // Exercise 2 compares its number field as text with the pictures' numbers.
    void nummer()
    {
        static const QStringList nummers {QStringLiteral("1"), QStringLiteral("2"),
                                          QStringLiteral("3"), QStringLiteral("4")};
        const QString &nummer = m_uit.velden.at(NummerVeld);
        // Compared as text, so "2 " and "02" are both refused although they read as numbers. Only
        // "2 " gets the note on the space, because trimmed it is one of the four.
        if (!nummers.contains(nummer)) {
            meld(NummerVeld, Ernst::Fout,
                 QStringLiteral("het laatste veld moet het nummer van de juiste afbeelding "
                                "zijn: 1, 2, 3 of 4. Er staat %1.")
                                 .arg(tussenAanhalingstekens(nummer))
                         + (nummers.contains(nummer.trimmed()) ? spaties(nummer) : QString()));
        }
    }

    // The same picture twice looks the same to the child, and only one of them counts.
    void dubbeleAfbeeldingen()
    {
        // Each picture is compared with those before it, up to the first match: when pictures 1, 2
        // and 3 are one file, 2 and 3 are each told with 1, and the pair 2 and 3 is not.
        for (int i = 1; i < AantalAntwoorden; ++i) {
            for (int j = 0; j < i; ++j) {
                const QString &a = m_uit.afbeeldingen[antwoordVeld(2, j)];
                const int veld = antwoordVeld(2, i);
                // An empty path belongs to a picture that already has an error; two of those would
                // have equal, empty canonical paths and pass for the same file. Canonical paths
                // also let two names for one file, as through a symbolic link, compare equal.
                if (a.isEmpty()
                    || QFileInfo(a).canonicalFilePath()
                               != QFileInfo(m_uit.afbeeldingen[veld]).canonicalFilePath())
                    continue;
                meld(veld, Ernst::Opmerking,
                     QStringLiteral("afbeelding %1 en afbeelding %2 zijn hetzelfde bestand (%3).")
                             .arg(j + 1)
                             .arg(i + 1)
                             .arg(tussenAanhalingstekens(m_uit.velden.at(veld))));
                break;
            }
        }
    }

private:
    const QString &m_bestand;
    int m_regelNr;
    Regelkeuring &m_uit;
};

} // namespace

QString Probleem::regelTekst(const QString &getoondeNaam) const
{
    const QString waar
            = regel > 0 ? QStringLiteral("%1:%2").arg(getoondeNaam).arg(regel) : getoondeNaam;
    return QStringLiteral("%1: %2: %3")
            .arg(waar, ernst == Ernst::Fout ? QStringLiteral("fout") : QStringLiteral("opmerking"),
                 tekst);
}

bool Regelkeuring::heeftFout() const
{
    return eersteFout() != nullptr;
}

// The pointer leads into `problemen`, so it holds only while this object lives and its list is
// unchanged. Remarks are passed over; null means that the line has no error.
const Probleem *Regelkeuring::eersteFout() const
{
    const auto fout = std::find_if(problemen.begin(), problemen.end(),
                                   [](const Probleem &p) { return p.ernst == Ernst::Fout; });
    return fout == problemen.end() ? nullptr : &*fout;
}

Regelkeuring keurRegel(int oefening, const QString &bestand, int regelNr, const QString &regel,
                       const QString &map, const Beeldkeurder &keurder)
{
    Regelkeuring uit;
    uit.velden = splitsVelden(regel);
    Keuring keuring(bestand, regelNr, uit);
    // Returns early because the checks below read fields up to index 5. An empty line splits into
    // one empty field, so it is told as "1 veld". Pieces past the sixth are let through.
    if (uit.velden.size() < AantalVelden) {
        keuring.meld(-1, Ernst::Fout,
                     QStringLiteral("deze regel heeft %1, gescheiden door \"|\"; er zijn er zes "
                                    "nodig.")
                                     .arg(aantal(uit.velden.size(), "veld", "velden"))
                             + (regel.trimmed().isEmpty() ? QStringLiteral(" De regel is leeg.")
                                                          : QString()));
        return uit;
    }
    if (oefening == 1) {
        keuring.afbeelding(AfbeeldingVeld, QStringLiteral("de afbeelding"), map, keurder);
        keuring.juisteAntwoord();
    } else if (oefening == 2) {
        keuring.leeg(naamVeld(2), QStringLiteral("de naam is leeg: het kind ziet geen woord bij "
                                                 "de vier afbeeldingen."));
        for (int k = 0; k < AantalAntwoorden; ++k)
            keuring.afbeelding(antwoordVeld(2, k), QStringLiteral("afbeelding %1").arg(k + 1), map,
                               keurder);
        keuring.nummer();
        keuring.dubbeleAfbeeldingen();
    }
    return uit;
}

QList<Probleem> controleerRegels(int oefening, const QString &bestand, const QStringList &regels,
                                 const QString &map, const Beeldkeurder &keurder)
{
    QList<Probleem> problemen;

    // A picture shared by many lines is judged once.
    QHash<QString, Toolkit::PictureCheck> gekeurd;
    // Callable even when `keurder` is empty; a file that is found then counts as a picture. It
    // holds `gekeurd` and `keurder` by reference, so it must not be kept beyond this call.
    const Beeldkeurder onthouden = [&](const QString &pad) {
        const auto bekend = gekeurd.constFind(pad);
        if (bekend != gekeurd.constEnd())
            return *bekend;
        return *gekeurd.insert(pad, keurder ? keurder(pad) : Toolkit::PictureCheck::Picture);
    };

    const int gevraagd = int(std::min<qsizetype>(regels.size(), LaatsteRegel));
    QHash<QString, int> eerder;
    for (int nr = 1; nr <= gevraagd; ++nr) {
        const QString &regel = regels.at(nr - 1);
        problemen += keurRegel(oefening, bestand, nr, regel, map, onthouden).problemen;
        if (regel.trimmed().isEmpty())
            continue; // told already: too few fields
        if (const auto zelfde = eerder.constFind(regel); zelfde != eerder.constEnd()) {
            problemen.append({bestand, nr, -1, Ernst::Opmerking,
                              QStringLiteral("deze regel is gelijk aan regel %1.").arg(*zelfde)});
        } else {
            eerder.insert(regel, nr);
        }
    }

    if (regels.size() < LaatsteRegel) {
        const int eerste = int(regels.size()) + 1;
        const QString ontbreken = eerste == LaatsteRegel
                                          ? QStringLiteral("regel %1 ontbreekt").arg(LaatsteRegel)
                                          : QStringLiteral("de regels %1 tot en met %2 ontbreken")
                                                    .arg(eerste)
                                                    .arg(LaatsteRegel);
        problemen.append({bestand, eerste, -1, Ernst::Fout,
                          QStringLiteral("het bestand telt %1, maar een reeks kiest uit de "
                                         "regels 1 tot en met %2: %3.")
                                  .arg(aantal(regels.size(), "regel", "regels"))
                                  .arg(LaatsteRegel)
                                  .arg(ontbreken)});
    }

    // Empty lines at the end are what many editors leave; only lines with text are worth telling.
    qsizetype laatste = regels.size();
    while (laatste > LaatsteRegel && regels.at(laatste - 1).trimmed().isEmpty())
        --laatste;
    // A file of 26 lines whose last two are blank leaves `laatste` at 24 and so takes the
    // singular; a blank line before a later line with text still counts.
    if (laatste > LaatsteRegel) {
        const QString welke = laatste == LaatsteRegel + 1
                                      ? QStringLiteral("regel %1 wordt").arg(LaatsteRegel + 1)
                                      : QStringLiteral("de regels %1 tot en met %2 worden")
                                                .arg(LaatsteRegel + 1)
                                                .arg(laatste);
        problemen.append({bestand, LaatsteRegel + 1, -1, Ernst::Opmerking,
                          QStringLiteral("%1 nooit gevraagd: een reeks kiest alleen uit de "
                                         "eerste %2 regels.")
                                  .arg(welke)
                                  .arg(LaatsteRegel)});
    }

    std::stable_sort(problemen.begin(), problemen.end(),
                     [](const Probleem &a, const Probleem &b) { return a.regel < b.regel; });
    return problemen;
}

bool Verslag::heeftFout() const
{
    return std::any_of(problemen.begin(), problemen.end(),
                       [](const Probleem &p) { return p.ernst == Ernst::Fout; });
}

QString Verslag::samenvatting() const
{
    const auto fouten = std::count_if(problemen.begin(), problemen.end(),
                                      [](const Probleem &p) { return p.ernst == Ernst::Fout; });
    const qsizetype opmerkingen = problemen.size() - fouten;
    QString tekst = QStringLiteral("%1: %2, ")
                            .arg(QFileInfo(bestand).fileName(), aantal(vragen, "vraag", "vragen"));
    // Remarks do not take away "in orde": 23 questions with no errors and two remarks give
    // "tumbelo1.txt: 23 vragen, in orde, 2 opmerkingen".
    tekst += fouten > 0 ? aantal(fouten, "fout", "fouten") : QStringLiteral("in orde");
    if (opmerkingen > 0)
        tekst += QStringLiteral(", ") + aantal(opmerkingen, "opmerking", "opmerkingen");
    return tekst;
}

namespace {

// Counts the different names and their playable recordings, and adds a remark for a recording that
// `keurder` gives a reason against. `keurder` must be callable; controleerBestand calls this only
// when it is. A name without a voice file counts in `namen` but gets no remark.
void controleerStemmen(Verslag &verslag, int oefening, const QStringList &regels,
                       const Stemkeurder &keurder)
{
    const QString map = Mappen::vragenMapVan(verslag.bestand);
    QSet<QString> gezien;
    for (int r = 1; r <= std::min<qsizetype>(regels.size(), LaatsteRegel); ++r) {
        // value() gives an empty text when the line has too few fields, so a short line is skipped
        // here instead of being read out of range.
        const QString naam = splitsVelden(regels.at(r - 1)).value(naamVeld(oefening)).trimmed();
        // Names that make the same file share their voice.
        if (naam.isEmpty() || gezien.contains(Mappen::veiligeNaam(naam)))
            continue;
        gezien.insert(Mappen::veiligeNaam(naam));
        ++verslag.namen;
        for (const QString &stem : Mappen::stemPaden(naam, map)) {
            if (!QFileInfo::exists(stem))
                continue;
            const QString waarom = keurder(stem);
            if (waarom.isEmpty()) {
                ++verslag.ingesproken;
            } else {
                verslag.problemen.append(
                        {verslag.bestand, r, naamVeld(oefening), Ernst::Opmerking,
                         QStringLiteral("de stem van \"%1\" (%2) kan niet afgespeeld worden: %3; "
                                        "de naam wordt door espeak-ng voorgelezen.")
                                 .arg(citaat(naam),
                                      Toolkit::printable(QDir::toNativeSeparators(stem)), waarom)});
            }
            // The first voice file that exists decides: a later path in the list is not tried,
            // even when this one cannot be played.
            break;
        }
    }
    // The voice remarks were added at the end; sorting brings each to its line, and being stable
    // it keeps them after the problems already told there.
    std::stable_sort(verslag.problemen.begin(), verslag.problemen.end(),
                     [](const Probleem &a, const Probleem &b) { return a.regel < b.regel; });
}

} // namespace

Verslag controleerBestand(int oefening, const QString &pad, const Beeldkeurder &keurder,
                          const Stemkeurder &stemkeurder)
{
    Verslag verslag;
    verslag.bestand = pad;
    try {
        const Toolkit::TextFile tekst = leesBestand(pad);
        verslag.vragen = int(std::min<qsizetype>(tekst.lines.size(), LaatsteRegel));
        verslag.problemen
                = controleerRegels(oefening, pad, tekst.lines, Mappen::vragenMapVan(pad), keurder);
        if (stemkeurder)
            controleerStemmen(verslag, oefening, tekst.lines, stemkeurder);
        if (!tekst.complete) {
            verslag.problemen.prepend({pad, 0, -1, Ernst::Opmerking,
                                       QStringLiteral("het bestand is groter dan %1 MiB; alleen "
                                                      "het begin is gelezen.")
                                               .arg(GrootsteBestand >> 20)});
        }
    } catch (const Toolkit::Error &fout) {
        verslag.problemen.append({pad, 0, -1, Ernst::Fout, fout.problem()});
    }
    return verslag;
}

} // namespace Oefeningen
