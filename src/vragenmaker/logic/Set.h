#pragma once

#include "Bestand.h"

#include "toolkit/core/Folders.h"

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <array>

// A question set is a folder: Data/tumbelo1.txt, Data/tumbelo2.txt, and its own pictures below
// it, in Beeld/Eigen. A picture a question names is looked up below the set first, then below the
// application folder, as the child's program does.
namespace Vragenmaker {

class Set
{
public:
    Set() = default;
    // Reads both files; never fails. A file that is missing is new and empty.
    static Set open(const QString &map);

    QString map() const { return m_map; }
    bool isOpen() const { return !m_map.isEmpty(); }
    QString pad(int oefening) const;
    Bestand &bestand(int oefening) { return m_bestanden[oefening - 1]; }
    const Bestand &bestand(int oefening) const { return m_bestanden[oefening - 1]; }
    bool bestaat(int oefening) const { return m_bestaat[oefening - 1]; }
    // Why the file could not be read wholly when the set was opened; empty when it could.
    QString schade(int oefening) const { return m_schade[oefening - 1]; }

    // Whether saving must write this file: it differs from what is on disk. A file that does not
    // exist is made only when it holds questions, so that an empty one never hides the
    // application folder's file from the child's program.
    bool moetSchrijven(int oefening) const;
    // Writes the file (see schrijfBestand); afterwards it counts as the file on disk.
    bool slaOp(int oefening, QString *fout);
    // Whether the file on disk is no longer what was read or saved here last: another window or
    // an editor wrote it meanwhile, and saving would undo that.
    bool veranderdOpSchijf(int oefening) const;
    // Reads the file again from disk; what was changed here and not saved is dropped.
    void leesOpnieuw(int oefening);

    // The picture files below the set's folder that its questions name, relative to the folder.
    // Pictures the application folder provides are not among them: they are found from any set.
    QStringList eigenAfbeeldingen() const;
    // The recorded voices below the set's folder of the names its questions ask, relative to the
    // folder; they go along wherever the set is saved.
    QStringList eigenStemmen() const;
    // What saving the set into `doel` would write over: question files there first, then
    // pictures and voices there that differ from the set's own under the same name. Relative to
    // `doel`.
    QStringList bezetIn(const QString &doel) const;
    // Writes the set into the folder `doel`, with its own pictures and voices, and goes on from
    // there: the set is the one in `doel` afterwards. A question file there that the set does not
    // have is set aside as "<naam>.bak", so that the folder holds this set alone. Never into the
    // application folder. On failure the set stays where it was and `fout` says why, in Dutch.
    bool slaOpAls(const QString &doel, QString *fout);

    QStringList afbeeldingsMappen() const;
    // The file a picture field names, or empty when it is missing or lies outside the folders.
    QString zoekAfbeelding(const QString &veld) const;
    // The field that names the picture file `pad` when it already lies below Beeld in the set or
    // the application folder and is found back from that field; empty otherwise.
    QString veldVoor(const QString &pad) const;
    QString eigenMap() const; // Beeld/Eigen

private:
    QString m_map;
    std::array<QString, 2> m_paden;
    std::array<Bestand, 2> m_bestanden;
    std::array<QByteArray, 2> m_opSchijf;
    // The bytes as read or saved last, whether or not they were taken as lines.
    std::array<QByteArray, 2> m_ingelezen;
    std::array<bool, 2> m_bestaat {false, false};
    // The bytes on disk were taken as lines; a file that was not is only written when it holds
    // questions, and never without asking.
    std::array<bool, 2> m_gelezen {false, false};
    std::array<QString, 2> m_schade;
};

// The folder holds a question file of its own.
bool heeftVragen(const QString &map);
// The folder is the application folder or lies below it, where the editor never writes.
bool inToepassingsmap(const QString &map);
// The user's own set, where the child's program looks before the application folder.
QString eigenSet();
// Copies the application folder's two question files into `map`/Data. Files there already are
// left alone.
bool kopieerMeegeleverd(const QString &map, QString *fout);

// Imported pictures and recorded voices are named by the one rule of the child's program.
using Mappen::veiligeNaam;

// The names (exercise 1) or picture fields (exercise 2) a new question's wrong answers can be
// drawn from: every one in the set once, in the order first met, `juist` left out. Pictures only
// when the file is there.
QStringList kandidaten(const Set &set, int oefening, const QString &juist);

struct Voorstel
{
    std::array<QString, Oefeningen::AantalAntwoorden> antwoorden;
    int plaats = 1; // 1 to 4: where the right one stands
};
// Three of the candidates drawn at random and the right one at a random place. With fewer than
// three candidates the rest stay empty.
Voorstel stelVoor(const QStringList &kandidaten, const QString &juist, QRandomGenerator &toeval);

} // namespace Vragenmaker
