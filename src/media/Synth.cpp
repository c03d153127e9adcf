#include "Synth.h"

#include "toolkit/core/Error.h"
#include "toolkit/core/ForTests.h"

#include <QFile>
#include <QFileInfo>

#include <fluidsynth.h>

namespace Media {

namespace {

// A tune file larger than this is no tune of ours; it is not read.
constexpr qint64 MaxTuneBytes = 4 * 1024 * 1024;

// FluidSynth reports a broken file with several lines, and a tune that repeats reports it once per
// repeat. One line per file is enough: the first error after a file is named, in our own form.
struct Reporter
{
    std::mutex lock;
    QString subject;
    bool reported = false;
};

Reporter &reporter()
{
    static Reporter r;
    return r;
}

void expect(const QString &subject)
{
    std::lock_guard lock(reporter().lock);
    reporter().subject = subject;
    reporter().reported = false;
}

void report(const QString &what)
{
    Reporter &r = reporter();
    std::lock_guard lock(r.lock);
    if (r.reported)
        return;
    r.reported = true;
    Toolkit::logError(
            Toolkit::Error(r.subject.isEmpty() ? QStringLiteral("fluidsynth") : r.subject, what));
}

void fluidLog(int level, const char *message, void *)
{
    // Warnings and chatter (a missing instrument, a note without a preset) are not failures.
    if (level == FLUID_PANIC || level == FLUID_ERR)
        report(QStringLiteral("kan niet gespeeld worden (%1)")
                       .arg(QString::fromLocal8Bit(message)));
}

// The file's chunks as its header announces them: at least one track, every one inside the file.
// What lies inside a track the player checks itself as it reads it.
bool chunksComplete(const QByteArray &tune)
{
    const auto word = [&tune](qsizetype at, int bytes) {
        quint32 value = 0;
        for (int i = 0; i < bytes; ++i)
            value = (value << 8) | quint8(tune.at(at + i));
        return value;
    };
    if (tune.size() < 14 || !tune.startsWith("MThd") || word(4, 4) < 6)
        return false;
    const quint32 tracks = word(10, 2);
    qsizetype at = 8 + qsizetype(word(4, 4));
    quint32 found = 0;
    while (found < tracks) {
        if (at + 8 > tune.size())
            return false;
        const qsizetype length = qsizetype(word(at + 4, 4));
        if (length > tune.size() - at - 8)
            return false;
        if (tune.mid(at, 4) == "MTrk")
            ++found;
        at += 8 + length;
    }
    return tracks > 0;
}

std::optional<QStringList> &testSoundFonts()
{
    static std::optional<QStringList> candidates = [] {
        Toolkit::undoOnResetForTests([] { testSoundFonts().reset(); });
        return std::optional<QStringList>();
    }();
    return candidates;
}

void installLog()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
            fluid_set_log_function(level, fluidLog, nullptr);
    });
}

} // namespace

Synth::Synth(int sampleRate, const QString &soundFont)
{
    installLog();
    m_settings = new_fluid_settings();
    fluid_settings_setnum(m_settings, "synth.sample-rate", sampleRate);
    // The player's clock is the rendered samples, so it keeps pace with whoever renders.
    fluid_settings_setstr(m_settings, "player.timing-source", "sample");
    // Pinning the samples in memory needs privileges we do not have and gains nothing here.
    fluid_settings_setint(m_settings, "synth.lock-memory", 0);
    // Chorus costs as much as the voices of a small tune and is hardly heard on these tunes.
    fluid_settings_setint(m_settings, "synth.chorus.active", 0);
    fluid_settings_setint(m_settings, "synth.polyphony", 128);
    // The default gain leaves the tunes some 25 dB under the effects; at 1.0 they sit about 12 dB
    // under them and still peak below a third of full scale.
    fluid_settings_setnum(m_settings, "synth.gain", 1.0);
    // Samples load only when an instrument needs them: a tune uses a handful of the SoundFont's
    // instruments, so even a small SoundFont costs a fraction of its size in memory.
    fluid_settings_setint(m_settings, "synth.dynamic-sample-loading", 1);
    m_synth = new_fluid_synth(m_settings);

    if (!soundFont.isEmpty()) {
        expect(soundFont);
        m_hasSoundFont = fluid_synth_sfload(m_synth, QFile::encodeName(soundFont).constData(), 1)
                         != FLUID_FAILED;
        if (!m_hasSoundFont)
            report(QStringLiteral("de SoundFont kan niet geladen worden; de muziek blijft stil"));
    }
    m_player = new_fluid_player(m_synth);
}

Synth::~Synth()
{
    delete_fluid_player(m_player);
    delete_fluid_synth(m_synth);
    delete_fluid_settings(m_settings);
}

QString Synth::findSoundFont()
{
    static const QStringList system {
            QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2"),
            QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2"),
            QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2"),
    };
    for (const QString &path : testSoundFonts() ? *testSoundFonts() : system) {
        if (QFileInfo(path).isFile()) // follows the alternatives link; a dangling one is skipped
            return path;
    }
    return {};
}

void Synth::setSoundFontsForTests(std::optional<QStringList> candidates)
{
    testSoundFonts() = std::move(candidates);
}

void Synth::newPlayer()
{
    // Silence first: a new tune must not begin under the last notes of the old one.
    fluid_player_stop(m_player);
    delete_fluid_player(m_player);
    fluid_synth_all_sounds_off(m_synth, -1);
    m_player = new_fluid_player(m_synth);
}

void Synth::setFileName(const QString &path)
{
    // Read here, on the caller's thread, so that the renderer never waits for the disk.
    QFile file(path);
    QByteArray tune;
    const bool readable = file.open(QIODevice::ReadOnly) && file.size() <= MaxTuneBytes;
    if (readable)
        tune = file.readAll();

    std::lock_guard lock(m_lock);
    m_fileName = path;
    newPlayer();
    expect(path);
    if (!readable || tune.isEmpty())
        report(QStringLiteral("het deuntje kan niet gelezen worden"));
    else if (!tune.startsWith("MThd"))
        report(QStringLiteral("het deuntje is geen MIDI-bestand"));
    else if (!chunksComplete(tune))
        report(QStringLiteral("het deuntje is onvolledig"));
    else
        fluid_player_add_mem(m_player, tune.constData(), size_t(tune.size()));
    // A tune whose tracks turn out broken is dropped by the player when it reads them; that
    // error comes through the log above, and the player reports itself stopped.
}

void Synth::setPlayCount(int count)
{
    std::lock_guard lock(m_lock);
    // The player counts the plays still to come; -1 would repeat for ever.
    fluid_player_set_loop(m_player, std::max(count, 1));
}

int Synth::playState() const
{
    std::lock_guard lock(m_lock);
    return fluid_player_get_status(m_player) == FLUID_PLAYER_PLAYING ? Playing : Stopped;
}

void Synth::play()
{
    std::lock_guard lock(m_lock);
    fluid_player_play(m_player);
}

void Synth::stop()
{
    std::lock_guard lock(m_lock);
    fluid_player_stop(m_player);
    // Release what still sounds, as a player does when it halts.
    fluid_synth_all_notes_off(m_synth, -1);
}

void Synth::render(float *stereo, int frames)
{
    std::lock_guard lock(m_lock);
    fluid_synth_write_float(m_synth, frames, stereo, 0, 2, stereo, 1, 2);
}

QString Synth::fileName() const
{
    std::lock_guard lock(m_lock);
    return m_fileName;
}

int Synth::currentTick() const
{
    std::lock_guard lock(m_lock);
    return fluid_player_get_current_tick(m_player);
}

} // namespace Media
