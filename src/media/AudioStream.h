#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Media {

class Synth;

// The program's one audio stream: an SDL2 device whose callback renders the music synthesiser and
// mixes the sound effects and the voice (speech, one utterance after another) over it, turning the
// music down while an effect or the voice sounds. Opened on first use, so that nothing of it
// delays the first window. Without a usable sound card the stream runs on SDL's dummy driver:
// silent, but at real-time pace, so the music keeps its course and every call returns.
class AudioStream
{
public:
    static constexpr int SampleRate = 44100;
    // 23 ms: an effect starts within one buffer of being asked for.
    static constexpr int BufferFrames = 1024;
    // The music's level while an effect sounds.
    static constexpr float DuckLevel = 0.3f;

    using Clock = std::chrono::steady_clock;

    // The stream, opened on the first call; a call while prepare() is still opening it waits.
    static AudioStream &instance();
    static bool isOpen();
    // Opens the stream on a helper thread, so that the device and the SoundFont are ready before
    // the music is first asked for. Does nothing when the stream is open or opening.
    static void prepare();
    // Closes the device and drops the synthesiser; the next instance() opens anew. The program
    // itself never closes it: the music stops with the process.
    static void shutdown();

    AudioStream(const AudioStream &) = delete;
    AudioStream &operator=(const AudioStream &) = delete;

    Synth &synth() { return *m_synth; }

    // An effect plays at most this long; the rest of a longer file is left out.
    static constexpr int LongestEffectSeconds = 10;

    // A complete WAV image as stereo float frames at SampleRate, at most LongestEffectSeconds;
    // empty when it is no WAV SDL can read. `cut` tells whether the sound was longer and cut
    // short. Needs no open stream.
    static std::vector<float> decodeWav(const QByteArray &image, bool *cut = nullptr)
    {
        return decodeWav(image, 2, LongestEffectSeconds, cut);
    }
    // The program's one WAV decoder, for effects and speech alike: the image as float frames at
    // SampleRate in `channels` (1 or 2), at most `longestSeconds`. Chunk sizes that claim more
    // than the image holds, such as those of a WAV written to a pipe, are read as what is there.
    static std::vector<float> decodeWav(const QByteArray &image, int channels, int longestSeconds,
                                        bool *cut = nullptr);

    // Plays decoded frames over the music and returns once they have been heard: one buffer after
    // the callback handed on their last sample, or at the latest their length plus the stall
    // margin later, so that a stalled device never holds the program. The calling thread just
    // waits; it handles no events meanwhile.
    void playEffect(const std::vector<float> &stereo);

    // The voice: speech, mono frames at SampleRate, mixed beside the effects, the music turned down
    // while it sounds as for an effect. Unlike an effect it is never waited for; the frames are
    // shared, so that a cached utterance is played without a copy.
    using Voice = std::shared_ptr<const std::vector<float>>;
    // Utterances waiting their turn, the sounding one included; one more is dropped.
    static constexpr int VoiceQueue = 8;
    // Plays `mono` once the voices queued before it have sounded; at once when none sound.
    void queueVoice(Voice mono);
    // Silences the voice at once and drops whatever was queued.
    void stopVoice();
    // Where and when the callback handed on the first sample of the latest utterance.
    qint64 lastVoiceFrame() const { return m_voiceFrame.load(); }
    Clock::time_point lastVoiceTime() const { return m_voiceTime.load(); }

    // The SDL driver that carries the stream ("pulseaudio", "alsa", "dummy", "disk", ...).
    QString driver() const { return m_driver; }
    // Frames handed to the device since it was opened.
    qint64 framesOut() const { return m_framesOut.load(); }
    // Where and when the callback handed on the first sample of the latest effect.
    qint64 lastEffectFrame() const { return m_effectFrame.load(); }
    Clock::time_point lastEffectTime() const { return m_effectTime.load(); }

    // Tests: stop or restart the callback as a stalled device would, and shorten the stall margin.
    void pauseForTests(bool paused);
    void setStallMarginForTests(std::chrono::milliseconds margin) { m_stallMargin = margin; }

private:
    struct Effect
    {
        const float *frames;
        qint64 length;
        qint64 position = 0;
        qint64 lastBuffer = -1; // the buffer that carried its last sample
        bool heard = false;
    };

    struct VoiceSlot
    {
        Voice frames;
        size_t position = 0;
    };

    AudioStream();
    ~AudioStream();

    bool openDevice();
    static void callback(void *self, unsigned char *stream, int bytes);
    void fill(float *out, int frames);
    // The next voice sample, 0 when none sounds; moves on to the next utterance of the queue.
    bool nextVoiceSample(qint64 frame, float &sample);
    // Takes the buffers of the utterances already heard out of their slots, to be freed outside
    // the lock and off the audio thread.
    void collectSpentVoices(std::vector<Voice> &spent);

    std::unique_ptr<Synth> m_synth;
    unsigned m_device = 0;
    QString m_driver;

    std::mutex m_effectLock;
    std::condition_variable m_effectHeard;
    Effect *m_effect = nullptr;
    float m_musicGain = 1.0f;
    float m_fall;
    float m_rise;
    qint64 m_buffers = 0;
    std::chrono::milliseconds m_stallMargin {2000};
    // A ring: the sounding utterance at m_voiceHead, m_voiceCount in all. Slots behind it keep
    // their spent buffers until the GUI thread collects them.
    std::array<VoiceSlot, VoiceQueue> m_voices;
    int m_voiceHead = 0;
    int m_voiceCount = 0;

    std::atomic<qint64> m_framesOut {0};
    std::atomic<qint64> m_effectFrame {-1};
    std::atomic<Clock::time_point> m_effectTime {};
    std::atomic<qint64> m_voiceFrame {-1};
    std::atomic<Clock::time_point> m_voiceTime {};
};

} // namespace Media
