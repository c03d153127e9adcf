#pragma once

#include "AudioStream.h"

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <deque>
#include <list>
#include <memory>
#include <vector>

class QProcess;

namespace Toolkit {
class Timer;
}

namespace Media {

// Reads the program's words aloud in Dutch, for children who cannot read yet. Each text is
// synthesised by a separate espeak-ng process (text on its standard input, a WAV on its standard
// output), so that a fault in the synthesiser cannot take the program down; the sound goes
// through the one audio stream as its voice, and the music gives way to it.
//
// One per run, on the GUI thread, which it never holds: processes report back through signals.
// The switch belongs to the whole run and starts as the run's settings say (on, unless set off);
// nothing of it is written anywhere.
class Voorlezen : public QObject
{
    Q_OBJECT
public:
    // What the synthesiser gets of a text at most, in characters.
    static constexpr int LongestText = 200;
    // A process that has not finished by then is ended, and its text stays silent.
    static constexpr int TimeLimitMs = 2000;
    // A text whose synthesis failed this often is not tried again in this run.
    static constexpr int Tries = 2;
    // Synthesised ahead side by side; the machine may have no more cores than this.
    static constexpr int Processes = 2;
    // Kept synthesised, in kB of sound: about 12 s of speech, a question's names and the end text
    // with room to spare.
    static constexpr int CacheKb = 2048;
    // What is kept of one utterance, and of one process's output.
    static constexpr int LongestSpeechSeconds = 20;
    static constexpr int MostOutputBytes = 2 * 1024 * 1024;

    // The run's reader, made on the first call; it checks once whether the program and its Dutch
    // voice are there.
    static Voorlezen &instance();

    // The switch as a check box shows it: on, unless switched off or speech is not available.
    bool aan() const { return m_aan && m_beschikbaar; }
    // Switching off silences what sounds and drops what waits.
    void zetAan(bool aan);
    // False when espeak-ng or its Dutch voice is missing: then nothing is ever spoken.
    bool beschikbaar() const { return m_beschikbaar; }

    // While aan() is false the next three do nothing.
    //
    // Synthesises texts that may be spoken soon, so that speaking them starts at once. Replaces
    // whatever earlier requests of this kind still wait.
    void bereidVoor(const QStringList &texts);
    // Speaks `text` now: cuts off what sounds and drops what waits.
    void zeg(const QString &text);
    // Speaks `text` after what sounds or waits to be spoken, without cutting it off.
    void zegNa(const QString &text);
    // Silences what sounds and drops what waits.
    void zwijg();

    // A fruit's name may have a voice of its own: a recording in Stem/ below its question set or
    // the application folder (Mappen::stemPaden). While aan(), the next two play that recording
    // instead of synthesising the name; a name without one, or whose file cannot be read, is
    // synthesised as above, the latter with one line on standard error.
    //
    // bereidVoor for the names of a question of the set in `map`: their recordings are read now,
    // the rest synthesised. Names are looked up below that set until the next call.
    void bereidNamenVoor(const QStringList &namen, const QString &map);
    // zeg for a name.
    void zegNaam(const QString &naam);
    // The recording `naam` is spoken with; null when it has none that can be read.
    AudioStream::Voice opname(const QString &naam);
    // A recording as it plays: a regular file of at most the size of an effect, a WAV of at most
    // LongestVoiceSeconds, as mono frames at the stream's rate. Empty when it cannot be read;
    // `waarom` then says why, in Dutch.
    static std::vector<float> leesStem(const QString &pad, QString *waarom = nullptr);
    static constexpr int LongestVoiceSeconds = 20;
    // Recordings kept read, in kB of sound: 23 names of up to 2 s at the stream's rate, twice.
    static constexpr int OpnameKb = 16384;
    // From zeg or zegNa until what they asked for has been heard, or will not be: silenced,
    // switched off, or failed to synthesise. Heard is reckoned by the stream's clock, from when
    // the sound was handed to it.
    bool spreekt() const;

    // The text as it goes to the synthesiser: plain text, control and format characters blanked
    // (the synthesiser reads some as commands, or skips them), brackets kept apart so that no
    // text is read as phoneme input, cut at LongestText. Empty when nothing is left to say.
    static QString veiligeTekst(const QString &text);
    // The WAV the synthesiser writes to standard output, as mono frames at the stream's rate.
    // Its sizes are those of a stream of unknown length, so the data is what was received,
    // at most LongestSpeechSeconds. Empty when it is no 16-bit PCM WAV.
    static std::vector<float> leesSpraak(const QByteArray &wav);

    // Tests: starts anew with another program (empty: espeak-ng from the PATH), as a fresh run
    // would: switched on, nothing cached or waiting, availability checked again.
    // Toolkit::resetForTests() puts back espeak-ng from the PATH, switched on, nothing cached.
    static void setProgramForTests(const QString &program);
    // The program's path as found; empty when it was not found.
    QString program() const { return m_program; }
    // The timer that looks whether what the stream was given has been heard; tests fire it once
    // the stream has played that far.
    Toolkit::Timer &heardTimerForTests() { return *m_luisteren; }

Q_SIGNALS:
    // aan() or beschikbaar() changed: every screen's check box reads them again.
    void gewijzigd();
    // zeg or zegNa asked for `text`, as given, while speech was on.
    void gevraagd(const QString &text);
    // A text's sound went to the stream: it sounds as soon as what was queued before it has. The
    // text as the synthesiser read it (veiligeTekst).
    void klinkt(const QString &text);
    // A text that will not be heard, as the synthesiser read it: its process failed, hung or gave
    // no sound. After Tries such failures it is not tried again in this run.
    void stilGebleven(const QString &text);
    // spreekt() became false.
    void uitgesproken();

private:
    struct Job
    {
        QString text; // empty for the availability check
        QProcess *process = nullptr;
        Toolkit::Timer *limit = nullptr;
        QByteArray output;
        bool timedOut = false;
        bool done = false;
    };
    // A text asked to be spoken, waiting its turn; klaar once its sound is there or will not be.
    struct Uiting
    {
        QString tekst;
        AudioStream::Voice klank;
        bool klaar = false;
    };
    struct Klank
    {
        AudioStream::Voice frames;
    };
    // A recording as read, with what its file was then; frames null when it could not be read.
    struct Opname
    {
        qint64 grootte = -1;
        qint64 gewijzigd = 0;
        AudioStream::Voice frames;
    };

    explicit Voorlezen(const QString &program);
    ~Voorlezen() override;

    static void undoOnResetForTests();
    // As a fresh run: switched on, nothing said, cached or waiting; with `zoekOpnieuw` the program
    // and its voice are looked for anew.
    void beginOpnieuw(bool zoekOpnieuw);
    void endJobs();
    void zoekProgramma(const QString &program);
    void wordOnbeschikbaar(const char *waarom);
    void vraag(const QString &text, bool afbreken);
    void synthesise(const QString &text, bool urgent);
    void startWaiting();
    void start(const QString &text, const QStringList &arguments, const QByteArray &input);
    void finished(Job *job);
    void geefDoor();
    bool blijftStil(const QString &text) const;
    bool known(const QString &text) const;
    // Notes whether anything is still to be heard; says uitgesproken() once nothing is.
    void volgSpraak();

    QString m_program;
    QString m_stem; // "nl", or the file of that voice once the check has named it
    bool m_aan = true;
    bool m_beschikbaar = true;

    QCache<QString, Klank> m_cache {CacheKb};
    QString m_vragenMap; // the set whose recordings the names are looked up in
    QCache<QString, Opname> m_opnames {OpnameKb}; // by file
    QHash<QString, int> m_mislukt; // failed syntheses by text
    std::list<Job> m_jobs;
    QStringList m_waiting; // to synthesise, most urgent first
    std::deque<Uiting> m_teZeggen; // to hand to the stream, in order
    // The stream's frame by which the last sound handed to it has been heard; 0 when none.
    qint64 m_klinktTot = 0;
    bool m_spreekt = false;
    // Looks again when the stream should have played what it was given. No child, so that the
    // reader's children are its processes and their time limits.
    std::unique_ptr<Toolkit::Timer> m_luisteren;
};

} // namespace Media
