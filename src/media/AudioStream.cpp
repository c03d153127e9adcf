#include "AudioStream.h"

#include "Synth.h"

#include <QCoreApplication>
#include <QtEndian>

#include <SDL.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace Media {

namespace {

AudioStream *&current()
{
    static AudioStream *stream = nullptr;
    return stream;
}

// Guards current(): the stream may be opened on the helper thread of prepare().
std::mutex &openLock()
{
    static std::mutex lock;
    return lock;
}

std::thread &opener()
{
    static std::thread thread;
    return thread;
}

void closeAtExit()
{
    // A program that returns from main closes the device before the libraries go; one that ends
    // through End simply stops.
    static const bool registered = (qAddPostRoutine(&AudioStream::shutdown), true);
    Q_UNUSED(registered);
}

// One-pole smoothing step that covers about two thirds of the way in `seconds`.
float smoothing(double seconds)
{
    return float(1.0 - std::exp(-1.0 / (seconds * AudioStream::SampleRate)));
}

// libasound tells of a missing card in many lines of its own on standard error; the program says
// it in one. Its error handler is silenced while SDL opens the device, and given back after.
class QuietAlsa
{
public:
    QuietAlsa()
    {
        m_library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (m_library)
            m_setHandler
                    = reinterpret_cast<SetHandler>(dlsym(m_library, "snd_lib_error_set_handler"));
        if (m_setHandler)
            m_setHandler(&quiet);
    }
    ~QuietAlsa()
    {
        if (m_setHandler)
            m_setHandler(nullptr);
        if (m_library)
            dlclose(m_library);
    }
    QuietAlsa(const QuietAlsa &) = delete;
    QuietAlsa &operator=(const QuietAlsa &) = delete;

private:
    using Handler = void (*)(const char *, int, const char *, int, const char *, ...);
    using SetHandler = int (*)(Handler);
    static void quiet(const char *, int, const char *, int, const char *, ...) { }

    void *m_library = nullptr;
    SetHandler m_setHandler = nullptr;
};

} // namespace

AudioStream &AudioStream::instance()
{
    std::lock_guard lock(openLock());
    if (!current()) {
        current() = new AudioStream;
        closeAtExit();
    }
    return *current();
}

bool AudioStream::isOpen()
{
    std::lock_guard lock(openLock());
    return current() != nullptr;
}

void AudioStream::prepare()
{
    if (opener().joinable() || isOpen())
        return;
    closeAtExit();
    opener() = std::thread([] { instance(); });
}

void AudioStream::shutdown()
{
    if (opener().joinable())
        opener().join();
    std::lock_guard lock(openLock());
    delete current();
    current() = nullptr;
}

AudioStream::AudioStream() : m_fall(smoothing(0.008)), m_rise(smoothing(0.25))
{
    const QString soundFont = Synth::findSoundFont();
    if (soundFont.isEmpty())
        std::fprintf(stderr, "tumbelo: geen SoundFont in /usr/share/sounds/sf2; de muziek blijft "
                             "stil\n");
    m_synth = std::make_unique<Synth>(SampleRate, soundFont);

    // SDL would otherwise turn Ctrl+C into an event that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Tumbelo");
    if (!openDevice()) {
        const QString reason = QString::fromUtf8(SDL_GetError());
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        const bool dummy = openDevice();
        std::fprintf(stderr, "tumbelo: geen geluid (%s); %s\n", qUtf8Printable(reason),
                     dummy ? "het programma gaat stil verder" : "ook stil afspelen lukt niet");
    }
    std::fflush(stderr);
    if (m_device)
        SDL_PauseAudioDevice(m_device, 0);
}

AudioStream::~AudioStream()
{
    if (m_device)
        SDL_CloseAudioDevice(m_device); // waits for a running callback
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

bool AudioStream::openDevice()
{
    const QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    SDL_AudioSpec wanted {};
    wanted.freq = SampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = BufferFrames;
    wanted.callback = &AudioStream::callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained {};
    // No changes allowed: SDL converts to what the card wants, the callback always sees this.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (!m_device) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_driver = QString::fromUtf8(SDL_GetCurrentAudioDriver());
    return true;
}

void AudioStream::callback(void *self, unsigned char *stream, int bytes)
{
    static_cast<AudioStream *>(self)->fill(reinterpret_cast<float *>(stream),
                                           bytes / int(2 * sizeof(float)));
}

void AudioStream::fill(float *out, int frames)
{
    m_synth->render(out, frames);

    std::lock_guard lock(m_effectLock);
    Effect *effect = m_effect;
    const qint64 start = m_framesOut.load();
    if (effect || m_voiceCount > 0 || m_musicGain != 1.0f) {
        for (int i = 0; i < frames; ++i) {
            const bool sounding = effect && effect->position < effect->length;
            float voice = 0.0f;
            const bool speaking = nextVoiceSample(start + i, voice);
            const float target = sounding || speaking ? DuckLevel : 1.0f;
            m_musicGain += (target - m_musicGain) * (target < m_musicGain ? m_fall : m_rise);
            if (target == 1.0f && 1.0f - m_musicGain < 1e-4f)
                m_musicGain = 1.0f;
            float left = out[2 * i] * m_musicGain + voice;
            float right = out[2 * i + 1] * m_musicGain + voice;
            if (sounding) {
                if (effect->position == 0) {
                    m_effectFrame = start + i;
                    m_effectTime = Clock::now();
                }
                left += effect->frames[2 * effect->position];
                right += effect->frames[2 * effect->position + 1];
                ++effect->position;
            }
            out[2 * i] = std::clamp(left, -1.0f, 1.0f);
            out[2 * i + 1] = std::clamp(right, -1.0f, 1.0f);
        }
    }
    if (effect && effect->position == effect->length) {
        if (effect->lastBuffer < 0) {
            effect->lastBuffer = m_buffers;
        } else if (m_buffers > effect->lastBuffer && !effect->heard) {
            effect->heard = true;
            m_effectHeard.notify_all();
        }
    }
    ++m_buffers;
    m_framesOut = start + frames;
}

bool AudioStream::nextVoiceSample(qint64 frame, float &sample)
{
    while (m_voiceCount > 0) {
        VoiceSlot &slot = m_voices[size_t(m_voiceHead)];
        if (slot.position < slot.frames->size()) {
            if (slot.position == 0) {
                m_voiceFrame = frame;
                m_voiceTime = Clock::now();
            }
            sample = (*slot.frames)[slot.position++];
            return true;
        }
        // Heard: the buffer stays in its slot, so that nothing is freed on the audio thread.
        m_voiceHead = (m_voiceHead + 1) % VoiceQueue;
        --m_voiceCount;
    }
    return false;
}

void AudioStream::collectSpentVoices(std::vector<Voice> &spent)
{
    for (int k = m_voiceCount; k < VoiceQueue; ++k) {
        VoiceSlot &slot = m_voices[size_t((m_voiceHead + k) % VoiceQueue)];
        if (slot.frames)
            spent.push_back(std::move(slot.frames));
        slot = {};
    }
}

void AudioStream::queueVoice(Voice mono)
{
    if (!mono || mono->empty() || !m_device)
        return;
    std::vector<Voice> spent; // freed after the lock is let go
    spent.reserve(VoiceQueue);
    std::lock_guard lock(m_effectLock);
    collectSpentVoices(spent);
    if (m_voiceCount == VoiceQueue)
        return;
    m_voices[size_t((m_voiceHead + m_voiceCount) % VoiceQueue)] = {std::move(mono), 0};
    ++m_voiceCount;
}

void AudioStream::stopVoice()
{
    std::vector<Voice> spent;
    spent.reserve(VoiceQueue);
    std::lock_guard lock(m_effectLock);
    m_voiceCount = 0;
    collectSpentVoices(spent);
}

namespace {

// SDL takes a chunk's length from its header and allocates that much before it reads: a file of
// a few bytes whose header claims gigabytes would cost gigabytes. Each chunk's length is cut to
// what the image holds after its header, as SDL reads a chunk cut short anyway. SDL also reads a
// file that begins with "WAVE" and lacks the RIFF header; its chunks follow at once.
QByteArray chunksInside(QByteArray image)
{
    qsizetype at = 0;
    if (image.size() >= 12 && image.startsWith("RIFF") && image.mid(8, 4) == "WAVE")
        at = 12;
    else if (image.startsWith("WAVE"))
        at = 4;
    else
        return image;
    while (at + 8 <= image.size()) {
        const qsizetype room = image.size() - at - 8;
        const quint32 length = qFromLittleEndian<quint32>(image.constData() + at + 4);
        if (length > quint64(room)) {
            qToLittleEndian<quint32>(quint32(room), image.data() + at + 4);
            break;
        }
        at += 8 + qsizetype(length) + (length & 1);
    }
    return image;
}

} // namespace

std::vector<float> AudioStream::decodeWav(const QByteArray &original, int channels,
                                          int longestSeconds, bool *cut)
{
    if (cut)
        *cut = false;
    if (original.isEmpty() || original.size() > std::numeric_limits<int>::max() || channels < 1
        || channels > 2)
        return {};
    const QByteArray image = chunksInside(original);
    SDL_RWops *source = SDL_RWFromConstMem(image.constData(), int(image.size()));
    SDL_AudioSpec wave {};
    Uint8 *data = nullptr;
    Uint32 bytes = 0;
    if (!source || !SDL_LoadWAV_RW(source, 1, &wave, &data, &bytes))
        return {};

    std::vector<float> out;
    SDL_AudioCVT convert;
    const int frameBytes = SDL_AUDIO_BITSIZE(wave.format) / 8 * wave.channels;
    if (frameBytes > 0
        && SDL_BuildAudioCVT(&convert, wave.format, wave.channels, wave.freq, AUDIO_F32SYS,
                             Uint8(channels), SampleRate)
                   >= 0) {
        // A broken header (a rate of 1 Hz, say) could make a small file hours long: converted, it
        // would fill the memory, and played, hold the program until it has been heard.
        const quint64 longest
                = quint64(std::max(wave.freq, 1)) * quint64(longestSeconds) * quint64(frameBytes);
        // SDL converts in one buffer counted in int.
        const quint64 room
                = quint64(std::numeric_limits<int>::max()) / quint64(std::max(convert.len_mult, 1));
        const Uint32 kept = Uint32(std::min({quint64(bytes), longest, room}));
        if (cut)
            *cut = kept < bytes;
        convert.len = int(kept - kept % Uint32(frameBytes));
        std::vector<Uint8> work(size_t(convert.len) * size_t(std::max(convert.len_mult, 1)));
        std::copy(data, data + convert.len, work.begin());
        convert.buf = work.data();
        if (convert.len > 0 && SDL_ConvertAudio(&convert) == 0) {
            const auto *frames = reinterpret_cast<const float *>(work.data());
            const size_t samples = size_t(convert.len_cvt) / sizeof(float);
            out.assign(frames, frames + samples - samples % size_t(channels));
        }
    }
    SDL_FreeWAV(data);
    return out;
}

void AudioStream::playEffect(const std::vector<float> &stereo)
{
    const qint64 length = qint64(stereo.size() / 2);
    if (length == 0 || !m_device)
        return;
    Effect effect {stereo.data(), length};
    const auto cap = std::chrono::milliseconds(length * 1000 / SampleRate) + m_stallMargin;

    std::unique_lock lock(m_effectLock);
    m_effect = &effect;
    m_effectHeard.wait_for(lock, cap, [&] { return effect.heard; });
    m_effect = nullptr;
}

void AudioStream::pauseForTests(bool paused)
{
    if (m_device)
        SDL_PauseAudioDevice(m_device, paused ? 1 : 0);
}

} // namespace Media
