#pragma once

#include "MediaPlayer.h"
#include "SoundFontPresets.h"

#include <QString>
#include <QStringList>

#include <mutex>
#include <optional>
#include <string>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

namespace Media {

// A FluidSynth synthesiser with one MIDI player, rendered on demand: whoever calls render() drives
// the music, and the player's clock is the number of samples rendered. The audio stream renders it
// from its callback; tests render it by hand, faster than real time.
//
// Every member may be called from any thread; render() and the player requests take turns.
class Synth final : public MediaPlayer
{
public:
    // Without a SoundFont (empty path) the synthesiser is silent, but the player keeps time.
    Synth(int sampleRate, const QString &soundFont);
    ~Synth() override;

    Synth(const Synth &) = delete;
    Synth &operator=(const Synth &) = delete;

    // The SoundFont the music plays with: the one the settings name
    // (Instellingen::Configuratie::soundFont), else TimGM6mb, else the system's default General
    // MIDI SoundFont; empty when there is none. A setting that names no SoundFont that can be read
    // is told on standard error, once per call, and passed over.
    static QString findSoundFont();
    // Tests make findSoundFont take the first of their own paths that exists instead, without
    // reading the settings (an empty list: the system has none); nullopt gives the program's
    // choice back. Takes effect when the next stream opens.
    static void setSoundFontsForTests(std::optional<QStringList> candidates);
    // The tune files the program may play. A synthesiser made after this keeps only the
    // SoundFont's instruments those tunes select; a tune that turns out to need more makes it load
    // the whole SoundFont. Without tunes (the default) the whole SoundFont is loaded.
    static void setTunes(const QStringList &files);
    // Whether the SoundFont was loaded cut down to the tunes' instruments.
    bool hasCutSoundFont() const;

    void setFileName(const QString &path) override;
    void setPlayCount(int count) override;
    int playState() const override;
    void play() override;
    void stop() override;

    // Writes `frames` stereo frames of music, interleaved left/right, over `stereo`.
    void render(float *stereo, int frames);

    // The loaded tune as given to setFileName, and the player's position in MIDI ticks.
    QString fileName() const;
    int currentTick() const;
    // The voices sounding now, and the most that may sound at once.
    int voicesSounding() const;
    int polyphony() const;
    bool hasSoundFont() const { return m_hasSoundFont; }

private:
    void newPlayer();
    void loadWholeSoundFont();

    mutable std::mutex m_lock;
    _fluid_hashtable_t *m_settings = nullptr;
    _fluid_synth_t *m_synth = nullptr;
    _fluid_player_t *m_player = nullptr;
    QString m_fileName;
    QString m_soundFont;
    std::string m_cutName; // the name the cut SoundFont is loaded under; empty when whole
    std::optional<TunePrograms> m_kept; // what the cut SoundFont plays
    int m_soundFontId = -1;
    bool m_hasSoundFont = false;
};

} // namespace Media
