#pragma once

#include "Vraagregel.h"
#include "toolkit/core/PictureCheck.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// The check of a question file for the teacher who writes one: every problem of every line a
// series can ask, not only the first, each told in Dutch with its file, line and field. The
// reader of the exercise screens runs the same check on the line it reads (keurRegel) and stops
// at its first error, so the two can never disagree.
namespace Oefeningen {

struct Probleem
{
    enum class Ernst {
        Fout, // stops a series, or judges a child wrongly
        Opmerking, // play goes on, but the file likely is not what its writer meant
    };

    QString bestand; // as given to the check
    int regel = 0; // 1-based; 0 for the file as a whole
    int veld = -1; // 0 to 5, the field's index in the line; -1 for the line as a whole
    Ernst ernst = Ernst::Fout;
    QString tekst; // Dutch, one or two sentences, without file or line
    // The field is empty where the child would see a name or a picture: told once per field.
    bool leegVeld = false;

    // "bestand:regel: fout: tekst", or "bestand: fout: tekst" for the whole file; `bestand` may
    // be given shorter than the path the check was given.
    QString regelTekst(const QString &getoondeNaam) const;
};

// Whether a picture file can be shown. Telling it needs the picture decoders, which this library
// (Qt Core only) does not have: the caller passes the judge, the toolkit's probe.
using Beeldkeurder = std::function<Toolkit::PictureCheck(const QString &pad)>;

// One line as a series reads it.
struct Regelkeuring
{
    QStringList velden; // split at every "|"; fewer than six when the line has fewer
    // The picture fields (exercise 1: field 0; exercise 2: fields 1 to 4) resolved to their files,
    // by their field's index; empty where the picture was refused or not found.
    std::array<QString, AantalVelden> afbeeldingen;
    QList<Probleem> problemen;

    bool heeftFout() const;
    const Probleem *eersteFout() const;
};

// Checks line `regelNr` (text `regel`) of question file `bestand` for exercise `oefening` (1 or
// 2; 0 only counts the fields). Pictures are looked up as for a file of question set `map`
// (Mappen::vraagAfbeelding): the screens show what that finds. Without a `keurder` a picture
// only has to exist; with one it must be a picture too.
Regelkeuring keurRegel(int oefening, const QString &bestand, int regelNr, const QString &regel,
                       const QString &map, const Beeldkeurder &keurder = {});

// Every problem of a question file whose lines (decoded, without their ends) are `regels`: the
// lines a series can ask (1 to 23) one by one as keurRegel does, plus what concerns the file: too
// few lines, lines that are never asked, a line written twice. Sorted by line. Works on rows in
// memory as well as on a file read through leesBestand.
QList<Probleem> controleerRegels(int oefening, const QString &bestand, const QStringList &regels,
                                 const QString &map, const Beeldkeurder &keurder);

// The check of one file, as `tumbelo --controleer` prints it.
struct Verslag
{
    QString bestand;
    int vragen = 0; // the lines a series can ask: at most 23
    QList<Probleem> problemen;
    // The different names of those lines, and how many of them have a recorded voice; counted
    // when a Stemkeurder was given.
    int namen = 0;
    int ingesproken = 0;

    bool heeftFout() const;
    // "tumbelo1.txt: 23 vragen, in orde", "tumbelo2.txt: 23 vragen, 2 fouten, 1 opmerking".
    QString samenvatting() const;
};

// Why a recorded voice cannot be played, in Dutch; empty when it can. Reading one needs the sound
// library, which this library does not have: the caller passes the reader the game uses.
using Stemkeurder = std::function<QString(const QString &pad)>;

// Reads the question file at `pad` as the screens read it and checks it, its pictures looked up
// for the set it lies in (Mappen::vragenMapVan); a file that cannot be read is one error for the
// whole file. With a `stemkeurder` the names' voices are looked up as the game looks them up
// (Mappen::stemPaden) and counted; one that cannot be played is a remark at the first line that
// names it, since the game reads that name with the synthesiser instead.
Verslag controleerBestand(int oefening, const QString &pad, const Beeldkeurder &keurder,
                          const Stemkeurder &stemkeurder = {});

} // namespace Oefeningen
