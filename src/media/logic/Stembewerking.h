#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// A name spoken in by a teacher, from the microphone or from a sound file, made into the voice
// file the game plays: mono, 16 bits, StemRate, the silence at both ends trimmed to Rand and the
// level brought to one loudness, so that every name sounds alike.
namespace Stem {

// The stored rate.
constexpr int StemRate = 22050;
// Silence kept before and after the voice, in seconds.
constexpr double Rand = 0.1;
// The level every voice is brought to: the RMS of what lies between its first and last sound,
// about -20 dBFS; its peaks are kept below Piek.
constexpr float Doelniveau = 0.1f;
constexpr float Piek = 0.89f;
// What is taken from a sound file at most.
constexpr int LangsteSeconden = 20;
constexpr qint64 GrootsteBestand = 10 * 1024 * 1024;

struct Klank
{
    std::vector<float> mono; // -1..1
    int rate = StemRate;
    QString fout; // why there is no sound, in Dutch, for the end of a sentence; empty when there is
};

// Interleaved frames of `kanalen` channels as one channel: their mean.
std::vector<float> naarMono(const std::vector<float> &interleaved, int kanalen);
// `mono` at `van` Hz brought to `naar` Hz.
std::vector<float> herbemonster(const std::vector<float> &mono, int van, int naar);
// The part from the first to the last sound, with Rand of what lies around it where there is
// that much; empty when nothing is louder than the silence of a quiet room.
std::vector<float> knipStilte(const std::vector<float> &mono, int rate);
// Brought to Doelniveau, its peaks below Piek.
void maakGelijk(std::vector<float> &mono, int rate);
// The whole way of a recording or an imported sound: to StemRate, trimmed, levelled. `fout` says
// why nothing is left.
Klank bewerk(Klank klank);

// A sound file as libsndfile reads it (WAV, FLAC, Ogg Vorbis, MP3...), as one channel at its own
// rate. Only a regular file of at most GrootsteBestand and LangsteSeconden is read; another gives
// the reason in `fout`.
Klank leesBestand(const QString &pad);
// The same for a file already in memory.
Klank leesGeluid(const QByteArray &inhoud);

// `mono` at StemRate as a 16-bit PCM WAV image.
QByteArray alsWav(const std::vector<float> &mono);

} // namespace Stem
