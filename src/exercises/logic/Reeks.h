#pragma once

#include <QString>
#include <QtGlobal>

// The course of a series of ten questions, without a screen: the line of each question, the
// score, the end message and the countdown.
namespace Oefeningen {

// True while the current question may be answered. One flag for both exercise screens and the
// settings panel: answer clicks and countdown ticks do nothing while it is false.
inline bool AntwoordToegelaten = false;

// The state of one exercise screen's series.
struct Reeks
{
    explicit Reeks(int oefening) : oefening(oefening) { }

    // Which question file: 1 or 2.
    int oefening;

    qint16 AantalGemaakt = 0; // questions finished, answered or timed out
    qint16 AantalGoed = 0; // right answers
    qint16 Stap = 2; // how many lines each question moves on, 2 to 5
    qint32 RegelNr = 1; // the current question's line, 1 to 23
    bool NaEersteVraag = false; // false until Volgende is clicked
    QString DataPad; // the question file, fixed at each series' first question
    QString PuntTekst; // " punt" or " punten"

    // The set-up of a series: nothing done yet, the next question is a first one.
    void beginOpnieuw();
    // Starten: the step of the new series, 2 to 5.
    void trekStap();
    // The line of the question about to be shown: a random line from 1 to 23 at a series' first
    // question; later Stap further on, and a random line from 1 to 10 once past line 23.
    void KiesRegel();
};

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
