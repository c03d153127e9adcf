#pragma once

#include "media/logic/Stembewerking.h"

#include <QString>

#include <atomic>
#include <mutex>
#include <vector>

namespace Media {

// The microphone, for speaking a name in: SDL's default capture device, through the same late
// loaded library and audio driver as the stream. Records mono at Stem::StemRate, at most
// LangsteMs; the level of what comes in shows while it records.
class Microfoon
{
public:
    static constexpr int LangsteMs = 5000;

    Microfoon() = default;
    ~Microfoon();
    Microfoon(const Microfoon &) = delete;
    Microfoon &operator=(const Microfoon &) = delete;

    // Whether the audio driver offers a capture device at all; never on the silent dummy driver.
    static bool beschikbaar();

    // Starts recording; false, with the reason in Dutch in `fout`, when no device opens.
    bool begin(QString *fout);
    bool neemtOp() const { return m_device != 0; }
    // The peak of the latest buffer, 0 to 1.
    float niveau() const { return m_niveau.load(); }
    // How much has come in, in ms.
    int opgenomenMs() const;
    // Stops and gives what came in, as it came in.
    Stem::Klank stop();

private:
    static void callback(void *self, unsigned char *stream, int bytes);

    unsigned m_device = 0;
    mutable std::mutex m_lock;
    std::vector<float> m_opname;
    std::atomic<float> m_niveau {0.0f};
};

} // namespace Media
