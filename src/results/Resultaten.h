#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Each child's answers, kept for the teacher when results are switched on: one row a question in
// an SQLite database, written on a thread of its own so that no fault of the disk, the share or
// the database ever holds up or stops a game. Switched off, nothing is made or written anywhere.
namespace Resultaten {

enum class Afloop { Goed, Fout, TijdOm };
// How the answer was chosen.
enum class Manier { Muis, Toetsen, Aanraken, Schakelaar };

// The words stored for each.
QString woord(Afloop afloop);
QString woord(Manier manier);

// What identifies a child: the name as typed, without surrounding blanks and letter case.
QString sleutel(const QString &naam);

// One answered (or timed-out) question.
struct Antwoord
{
    QString naam; // as typed
    QDateTime tijd; // local time
    int oefening = 1; // 1 or 2
    QString vragenMap; // the question set's folder
    int regel = 0; // the question's line in its file
    QString gevraagd; // the fruit asked
    QString gekozen; // the answer chosen; empty when the time ran out
    QString plaatjeGevraagd; // the picture file of the fruit asked
    QString plaatjeGekozen; // the picture file of the answer chosen, where the exercise shows one
    Afloop afloop = Afloop::Fout;
    int ms = 0; // from the question shown to the answer
    Manier manier = Manier::Muis;
    QString reeks; // the series it belongs to
    int nummer = 0; // its place in the series, 1 to 10
    QString computer; // filled in when kept
};

// The file names, in the folder results are kept in: the one shared file, the file of one
// computer where the folder's file system cannot lock (a share), and what the view reads.
QString gedeeldBestand();
QString computerBestand(const QString &computer);
QStringList bestanden(const QString &map);

// This computer's name as it may stand in a file name: letters, digits, '-' and '_' only.
QString computerNaam();

// Switched on or off, with the folder to keep results in: empty for "tumbelo" in the user's data
// folder. Set once from the program's configuration before the first series; switching off
// waits for what is queued.
void zetAan(bool aan, const QString &map = {});
bool staatAan();
// The folder results go to, as set or the default.
QString map();
// The database file written to; empty until the first answer opened one.
QString bestand();

// A fresh series' identity, unique across computers and runs.
QString nieuweReeks();

// Queues one answer to be written; returns at once. Does nothing while switched off.
void bewaar(Antwoord antwoord);
// The series ended: answers kept in memory after a failed write are tried once more.
void reeksKlaar();
// Waits until everything queued was handled (written or kept in memory).
void wacht();
// How many answers are held in memory because they could not be written.
int inGeheugen();

// Seams: every write fails as on a full disk; the folder's file system refuses SQLite's locks.
void diskFullForTests(bool vol);
void noLockingForTests(bool geen);

} // namespace Resultaten
