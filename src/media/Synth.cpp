#include "Synth.h"

#include "toolkit/core/Error.h"
#include "toolkit/core/ForTests.h"
#include "toolkit/core/Instellingen.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <fluidsynth.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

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

QStringList &tunes()
{
    static QStringList files;
    return files;
}

// A SoundFont as the synthesiser reads it when cut down: the file itself up to its preset data,
// the RIFF size at the start set to the new length, and the smaller preset data after that. The
// sample data stays where it is, so the synthesiser still reads samples from the file when an
// instrument first needs them, on whatever thread plays it.
struct CutSoundFont
{
    std::string file;
    qint64 presetsAt = 0;
    QByteArray presets;
    char riffSize[4] = {};
};

struct CutSoundFonts
{
    std::mutex lock;
    std::map<std::string, std::shared_ptr<const CutSoundFont>> byName;
    int made = 0;
};

CutSoundFonts &cutSoundFonts()
{
    static CutSoundFonts fonts;
    return fonts;
}

struct SoundFontHandle
{
    std::FILE *file = nullptr;
    std::shared_ptr<const CutSoundFont> cut; // null: the file as it is
    qint64 size = 0;
    qint64 position = 0;
};

void *openSoundFont(const char *name)
{
    std::shared_ptr<const CutSoundFont> cut;
    {
        CutSoundFonts &fonts = cutSoundFonts();
        std::lock_guard lock(fonts.lock);
        if (const auto it = fonts.byName.find(name); it != fonts.byName.end())
            cut = it->second;
    }
    std::FILE *file = std::fopen(cut ? cut->file.c_str() : name, "rb");
    if (!file)
        return nullptr;
    auto *handle = new SoundFontHandle {file, cut};
    if (cut) {
        handle->size = cut->presetsAt + cut->presets.size();
    } else if (std::fseek(file, 0, SEEK_END) == 0) {
        handle->size = std::ftell(file);
    }
    if (handle->size <= 0 || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        delete handle;
        return nullptr;
    }
    return handle;
}

int readSoundFont(void *buffer, fluid_long_long_t count, void *h)
{
    auto *handle = static_cast<SoundFontHandle *>(h);
    if (count < 0 || count > handle->size - handle->position)
        return FLUID_FAILED;
    char *out = static_cast<char *>(buffer);
    const qint64 start = handle->position;
    const qint64 fromFile = handle->cut
                                    ? std::clamp<qint64>(handle->cut->presetsAt - start, 0, count)
                                    : qint64(count);
    if (fromFile > 0) {
        if (std::fseek(handle->file, long(start), SEEK_SET) != 0
            || std::fread(out, 1, size_t(fromFile), handle->file) != size_t(fromFile))
            return FLUID_FAILED;
        for (qint64 i = std::max<qint64>(start, 4); handle->cut && i < 8 && i < start + fromFile;
             ++i)
            out[i - start] = handle->cut->riffSize[i - 4];
    }
    if (fromFile < count) {
        const qint64 inPresets = start + fromFile - handle->cut->presetsAt;
        std::memcpy(out + fromFile, handle->cut->presets.constData() + inPresets,
                    size_t(count - fromFile));
    }
    handle->position = start + count;
    return FLUID_OK;
}

int seekSoundFont(void *h, fluid_long_long_t offset, int origin)
{
    auto *handle = static_cast<SoundFontHandle *>(h);
    const qint64 base = origin == SEEK_SET   ? 0
                        : origin == SEEK_CUR ? handle->position
                                             : handle->size;
    const qint64 to = base + offset;
    if (to < 0 || to > handle->size)
        return FLUID_FAILED;
    handle->position = to;
    return FLUID_OK;
}

fluid_long_long_t tellSoundFont(void *h)
{
    return static_cast<SoundFontHandle *>(h)->position;
}

int closeSoundFont(void *h)
{
    auto *handle = static_cast<SoundFontHandle *>(h);
    std::fclose(handle->file);
    delete handle;
    return FLUID_OK;
}

// The name under which the SoundFont at `path` is loaded keeping only what `kept` plays; empty
// when it cannot be cut (then the whole SoundFont is loaded).
std::string cutSoundFont(const QString &path, const TunePrograms &kept)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const auto read = [&file](qint64 at, qint64 size) {
        return file.seek(at) ? file.read(size) : QByteArray();
    };
    const std::optional<PresetList> list = findPresetList(read, file.size());
    if (!list || list->size > 64 * 1024 * 1024)
        return {};
    auto cut = std::make_shared<CutSoundFont>();
    cut->presets = keepPresets(read(list->at, list->size), [&kept](int bank, int program) {
        return kept.keeps(bank, program);
    });
    if (cut->presets.isEmpty())
        return {};
    cut->file = QFile::encodeName(path).toStdString();
    cut->presetsAt = list->at;
    qToLittleEndian<quint32>(quint32(list->at + cut->presets.size() - 8), cut->riffSize);

    CutSoundFonts &fonts = cutSoundFonts();
    std::lock_guard lock(fonts.lock);
    const std::string name = cut->file + "#" + std::to_string(++fonts.made);
    fonts.byName[name] = std::move(cut);
    return name;
}

// A pipe or a device is no tune; opening a pipe would wait for a writer that never comes.
bool isRegularFile(const QString &path)
{
    return QFileInfo(path).isFile();
}

// The programs of every tune that can be read; nullopt when one of them asks for all.
std::optional<TunePrograms> programsOfTunes()
{
    TunePrograms all;
    bool any = false;
    for (const QString &path : tunes()) {
        QFile file(path);
        if (!isRegularFile(path) || !file.open(QIODevice::ReadOnly) || file.size() > MaxTuneBytes)
            continue; // a tune that cannot be read now is checked again when it is loaded
        const std::optional<TunePrograms> programs = programsOf(file.readAll());
        if (!programs)
            return std::nullopt;
        all |= *programs;
        any = true;
    }
    if (!any)
        return std::nullopt;
    return all;
}

// The first of `paths` that exists; empty when none does.
QString firstThatExists(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (QFileInfo(path).isFile()) // follows the alternatives link; a dangling one is skipped
            return path;
    }
    return {};
}

// What keeps the file at `path` from being played with, in words; empty when it is a SoundFont
// that can be read. Only its first bytes are read: the synthesiser reads the rest.
QString soundFontProblem(const QString &path)
{
    const QFileInfo info(path);
    if (info.isRelative()) // the program may be started from any folder
        return QStringLiteral("is geen volledig pad");
    if (!info.exists())
        return QStringLiteral("bestaat niet");
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return QStringLiteral("kan niet gelezen worden");
    const QByteArray header = file.read(12);
    if (!header.startsWith("RIFF") || header.mid(8) != "sfbk")
        return QStringLiteral("is geen SoundFont");
    return {};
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
    // Every voice costs some 6 KiB whether it sounds or not. The densest tune sounds 71 voices at
    // once; a denser one loses its quietest voices first.
    fluid_settings_setint(m_settings, "synth.polyphony", 96);
    // The default gain leaves the tunes some 25 dB under the effects; at 1.0 they sit about 12 dB
    // under them and still peak below a third of full scale.
    fluid_settings_setnum(m_settings, "synth.gain", 1.0);
    // Samples load only when an instrument needs them: a tune uses a handful of the SoundFont's
    // instruments, so even a small SoundFont costs a fraction of its size in memory.
    fluid_settings_setint(m_settings, "synth.dynamic-sample-loading", 1);
    m_synth = new_fluid_synth(m_settings);

    if (!soundFont.isEmpty()) {
        m_soundFont = soundFont;
        expect(soundFont);
        if (const std::optional<TunePrograms> programs = programsOfTunes()) {
            // Tried before the synthesiser's own loader; it reads a cut SoundFont and any other
            // file as it is.
            fluid_sfloader_t *loader = new_fluid_defsfloader(m_settings);
            fluid_sfloader_set_callbacks(loader, openSoundFont, readSoundFont, seekSoundFont,
                                         tellSoundFont, closeSoundFont);
            fluid_synth_add_sfloader(m_synth, loader);
            m_cutName = cutSoundFont(soundFont, *programs);
            if (!m_cutName.empty()) {
                m_soundFontId = fluid_synth_sfload(m_synth, m_cutName.c_str(), 1);
                if (m_soundFontId != FLUID_FAILED)
                    m_kept = programs;
            }
        }
        if (!m_kept)
            m_soundFontId
                    = fluid_synth_sfload(m_synth, QFile::encodeName(soundFont).constData(), 1);
        m_hasSoundFont = m_soundFontId != FLUID_FAILED;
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
    if (!m_cutName.empty()) {
        CutSoundFonts &fonts = cutSoundFonts();
        std::lock_guard lock(fonts.lock);
        fonts.byName.erase(m_cutName);
    }
}

void Synth::setTunes(const QStringList &files)
{
    tunes() = files;
}

bool Synth::hasCutSoundFont() const
{
    std::lock_guard lock(m_lock);
    return m_kept.has_value();
}

void Synth::loadWholeSoundFont()
{
    // Called with the lock held: the music waits the moment the SoundFont takes to load.
    fluid_synth_sfunload(m_synth, m_soundFontId, 1);
    m_kept.reset();
    expect(m_soundFont);
    m_soundFontId = fluid_synth_sfload(m_synth, QFile::encodeName(m_soundFont).constData(), 1);
    m_hasSoundFont = m_soundFontId != FLUID_FAILED;
}

QString Synth::findSoundFont()
{
    if (testSoundFonts()) // a test names its own; no setting comes between
        return firstThatExists(*testSoundFonts());

    // TimGM6mb first, even where another SoundFont is the system's default: the package depends
    // on it and every tune was checked with it. Debian's larger FluidR3, which many desktops have
    // and then make the default, plays the same tunes with more reverb and holds some 25 MiB more
    // of samples. The default only without TimGM6mb; a parent who wants the richer sound names a
    // SoundFont in the settings.
    static const QStringList system {
            QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2"),
            QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2"),
            QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2"),
    };
    // What was wrong in the files was said at the start.
    QStringList waarschuwingen;
    const Instellingen::Configuratie instellingen = Instellingen::lees(waarschuwingen);
    const QString chosen = instellingen.soundFont;
    if (chosen.isEmpty())
        return firstThatExists(system);
    const QString problem = soundFontProblem(chosen);
    if (problem.isEmpty())
        return chosen;
    const QString fallback = firstThatExists(system);
    Toolkit::logError(Toolkit::Error(
            instellingen.herkomst.value(QStringLiteral("soundfont")),
            QStringLiteral("soundfont: \"%1\" %2; %3")
                    .arg(chosen, problem,
                         fallback.isEmpty() ? QStringLiteral("de muziek blijft stil")
                                            : QStringLiteral("de muziek speelt met ") + fallback)));
    return fallback;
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
    const bool readable
            = isRegularFile(path) && file.open(QIODevice::ReadOnly) && file.size() <= MaxTuneBytes;
    if (readable)
        tune = file.readAll();

    std::lock_guard lock(m_lock);
    m_fileName = path;
    newPlayer();
    if (m_kept && readable && chunksComplete(tune)) {
        // A tune not among those the SoundFont was cut for (its file replaced, say) gets every
        // instrument it may ask for.
        const std::optional<TunePrograms> programs = programsOf(tune);
        if (!programs || !m_kept->covers(*programs))
            loadWholeSoundFont();
    }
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

int Synth::voicesSounding() const
{
    std::lock_guard lock(m_lock);
    return fluid_synth_get_active_voice_count(m_synth);
}

int Synth::polyphony() const
{
    std::lock_guard lock(m_lock);
    return fluid_synth_get_polyphony(m_synth);
}

} // namespace Media
