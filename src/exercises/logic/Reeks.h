#pragma once

#include <QString>
#include <QtGlobal>

// The course of a series of ten questions, without a screen: the line of each question, the
// score, the end message and the countdown.
namespace Oefeningen {

// One exercise screen's series: which line each question reads, and how many questions are
// finished and how many answered right. The screen shows what it holds.
class Reeks
{
public:
    explicit Reeks(int oefening) : m_oefening(oefening) { }

    // The set-up of a series of `aantalOef` questions: nothing done yet, the next question is a
    // first one.
    void beginOpnieuw(int aantalOef);
    // Starten: the step of the new series, 2 to 5.
    void trekStap();
    // Volgende: the next question is no longer a series' first.
    void volgende();
    // The line of the question about to be shown: a random line from 1 to 23 at a series' first
    // question, which also fixes the question file; later volgendeRegel().
    void KiesRegel();

    // The question on view was answered: finished, and right when `goed`.
    void vraagAf(bool goed);
    // The question's time ran out: finished, without a point.
    void tijdOm();
    // Every question of the series is finished.
    bool klaar() const { return AantalGemaakt >= m_aantalOef; }

    qint16 aantalGemaakt() const { return AantalGemaakt; }
    qint16 aantalGoed() const { return AantalGoed; }
    qint16 stap() const { return Stap; }
    qint32 regelNr() const { return RegelNr; }
    // The question file, fixed at each series' first question.
    const QString &dataPad() const { return DataPad; }

private:
    int m_oefening; // which question file: 1 or 2
    int m_aantalOef = 10;

    qint16 AantalGemaakt = 0; // questions finished, answered or timed out
    qint16 AantalGoed = 0; // right answers
    qint16 Stap = 2; // how many lines each question moves on, 2 to 5
    qint32 RegelNr = 1; // the current question's line, 1 to 23
    bool NaEersteVraag = false; // false until Volgende is clicked
    QString DataPad;
};

// The line after `regelNr` in a series that moves on `stap` lines a question: `stap` further on,
// or a random line from 1 to 10 once past line 23.
qint32 volgendeRegel(qint32 regelNr, int stap);

// " punt" when the score reads 1, " punten" otherwise.
QString puntTekst(const QString &score);

// The message at the end of a series, lines separated by "\n".
QString eindTekst(const QString &aantalOef, const QString &score, const QString &puntTekst);

// The ten-second countdown of a question.
struct Aftelling
{
    qint16 TijdOver = 10;

    struct Stand
    {
        QString getal; // lblTijd
        QString woorden; // lblTijd2
        bool om = false; // the time has run out; TijdOver is back at 10
    };

    void instellen() { TijdOver = 10; }
    // One second less.
    Stand tik();

    static QString woorden(int seconden);
};

} // namespace Oefeningen
