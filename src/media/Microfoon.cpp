/*
 * Records mono float samples from SDL's default capture device into a buffer of limited length.
 * begin() empties the buffer, opens the device and lets it run; SDL then calls callback() on its
 * own thread, which appends under m_lock and publishes the peak through an atomic; stop() closes
 * the device and moves the samples out. An open device holds one start of SDL's audio subsystem,
 * which stop() gives back.
 */
#include "Microfoon.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Media {

namespace {

constexpr size_t Meeste = size_t(Stem::StemRate) * Microfoon::LangsteMs / 1000;

} // namespace

Microfoon::~Microfoon()
{
    stop();
}

bool Microfoon::beschikbaar()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // The dummy driver, chosen when there is no sound card, records silence: no microphone.
    const char *driver = SDL_GetCurrentAudioDriver();
    const bool er = SDL_GetNumAudioDevices(1) > 0 && driver && qstrcmp(driver, "dummy") != 0;
    // SDL counts the starts of a subsystem, so this undoes only the one above and leaves a stream
    // that is playing alone.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return er;
}

bool Microfoon::begin(QString *fout)
{
    stop();
    {
        std::lock_guard lock(m_lock);
        m_opname.clear();
        m_opname.reserve(Meeste);
    }
    m_niveau = 0.0f;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *fout = QStringLiteral("Het geluid kan niet gestart worden: %1.")
                        .arg(QString::fromUtf8(SDL_GetError()));
        return false;
    }
    SDL_AudioSpec gevraagd {};
    gevraagd.freq = Stem::StemRate;
    gevraagd.format = AUDIO_F32SYS;
    gevraagd.channels = 1;
    gevraagd.samples = 512;
    gevraagd.callback = &Microfoon::callback;
    gevraagd.userdata = this;
    SDL_AudioSpec gekregen {};
    // With no changes allowed, SDL converts whatever the hardware delivers to the requested
    // format, which callback() relies on.
    m_device = SDL_OpenAudioDevice(nullptr, 1, &gevraagd, &gekregen, 0);
    if (!m_device) {
        *fout = QStringLiteral("De microfoon kan niet geopend worden: %1.")
                        .arg(QString::fromUtf8(SDL_GetError()));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

int Microfoon::opgenomenMs() const
{
    std::lock_guard lock(m_lock);
    return int(m_opname.size() * 1000 / size_t(Stem::StemRate));
}

Stem::Klank Microfoon::stop()
{
    if (m_device) {
        // Closed before m_lock is taken: a callback waiting for the lock would otherwise keep the
        // close waiting for ever.
        SDL_CloseAudioDevice(m_device); // waits for a running callback
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_device = 0;
    }
    m_niveau = 0.0f;
    Stem::Klank klank;
    std::lock_guard lock(m_lock);
    klank.mono = std::move(m_opname);
    m_opname.clear();
    return klank;
}

void Microfoon::callback(void *self, unsigned char *stream, int bytes)
{
    auto *mic = static_cast<Microfoon *>(self);
    const auto *samples = reinterpret_cast<const float *>(stream);
    const size_t n = size_t(bytes) / sizeof(float);
    float piek = 0.0f;
    for (size_t i = 0; i < n; ++i)
        piek = std::max(piek, std::abs(samples[i]));
    mic->m_niveau = std::min(piek, 1.0f);
    std::lock_guard lock(mic->m_lock);
    // Samples beyond the limit are dropped, while the level above still follows them.
    const size_t ruimte = Meeste - std::min(Meeste, mic->m_opname.size());
    mic->m_opname.insert(mic->m_opname.end(), samples, samples + std::min(n, ruimte));
}

} // namespace Media
