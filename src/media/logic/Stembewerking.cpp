/*
 * Turns a sound file that libsndfile can read into a mono voice recording of even loudness.
 * Reading gives the mono frames at the file's own rate; processing then brings them to StemRate,
 * trims the silence around the voice and sets its level, after which they can be written out as a
 * 16-bit WAV. A failure travels as text in the result's fout, and the processing step hands such a
 * result back untouched, so the two can be chained without a check between them. Nothing is kept
 * between calls.
 */
#include "Stembewerking.h"

#include <QFile>
#include <QScopeGuard>
#include <QtEndian>

#include <samplerate.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Stem {

namespace {

// Loudness is judged per 10 ms.
constexpr double Venster = 0.01;
// Quieter than this (about -50 dBFS) is silence however loud the rest is; a window at a
// twentieth of the loudest one's level or more counts as sound.
constexpr float Stilte = 0.003f;
constexpr float DeelVanLuidste = 0.05f;

// Gives the root mean square of each window. The last window may be shorter and is divided by its
// own length, so 1000 samples in windows of 480 give levels over 480, 480 and 40. `lengte` must be
// at least 1, or the loop would not advance.
std::vector<float> vensterNiveaus(const std::vector<float> &mono, size_t lengte)
{
    std::vector<float> niveaus;
    niveaus.reserve(mono.size() / std::max<size_t>(lengte, 1) + 1);
    for (size_t begin = 0; begin < mono.size(); begin += lengte) {
        const size_t eind = std::min(mono.size(), begin + lengte);
        double som = 0;
        for (size_t i = begin; i < eind; ++i)
            som += double(mono[i]) * double(mono[i]);
        niveaus.push_back(float(std::sqrt(som / double(eind - begin))));
    }
    return niveaus;
}

// A file in memory as libsndfile reads it.
struct Geheugen
{
    // Borrowed: the bytes must outlive the libsndfile handle that reads through this.
    const QByteArray *inhoud;
    sf_count_t plaats = 0;

    static sf_count_t lengte(void *zelf) { return static_cast<Geheugen *>(zelf)->inhoud->size(); }
    static sf_count_t zoek(sf_count_t verschil, int vanaf, void *zelf)
    {
        auto *g = static_cast<Geheugen *>(zelf);
        sf_count_t nieuw = verschil;
        if (vanaf == SEEK_CUR)
            nieuw += g->plaats;
        else if (vanaf == SEEK_END)
            nieuw += g->inhoud->size();
        // The position just past the last byte is allowed; a refused seek leaves `plaats` as it
        // was.
        if (nieuw < 0 || nieuw > g->inhoud->size())
            return -1;
        g->plaats = nieuw;
        return nieuw;
    }
    static sf_count_t lees(void *doel, sf_count_t aantal, void *zelf)
    {
        auto *g = static_cast<Geheugen *>(zelf);
        // Near the end fewer bytes are given than asked for, and at the end 0, which libsndfile
        // takes as the end of the file.
        const sf_count_t n = std::clamp<sf_count_t>(g->inhoud->size() - g->plaats, 0, aantal);
        std::memcpy(doel, g->inhoud->constData() + g->plaats, size_t(n));
        g->plaats += n;
        return n;
    }
    static sf_count_t schrijf(const void *, sf_count_t, void *) { return 0; }
    static sf_count_t waar(void *zelf) { return static_cast<Geheugen *>(zelf)->plaats; }
};

Klank mislukt(const QString &waarom)
{
    Klank k;
    k.fout = waarom;
    return k;
}

const QString teLang = QStringLiteral("het geluid duurt langer dan %1 seconden");

} // namespace

std::vector<float> naarMono(const std::vector<float> &interleaved, int kanalen)
{
    if (kanalen <= 1)
        return interleaved;
    // The average rather than the sum, so that the result stays within the range of the channels:
    // 0.5 and -0.1 become 0.2. An incomplete last frame is dropped by the division.
    std::vector<float> uit(interleaved.size() / size_t(kanalen));
    for (size_t f = 0; f < uit.size(); ++f) {
        float som = 0;
        for (int k = 0; k < kanalen; ++k)
            som += interleaved[f * size_t(kanalen) + size_t(k)];
        uit[f] = som / float(kanalen);
    }
    return uit;
}

std::vector<float> herbemonster(const std::vector<float> &mono, int van, int naar)
{
    if (van == naar || mono.empty() || van <= 0 || naar <= 0)
        return mono;
    const double verhouding = double(naar) / double(van);
    // Room for the rounded-up length and a little more: 1000 frames from 44100 to 48000 give 1089
    // + 16. What the converter did not fill is cut off afterwards.
    std::vector<float> uit(size_t(std::ceil(double(mono.size()) * verhouding)) + 16);
    SRC_DATA data {};
    data.data_in = mono.data();
    data.input_frames = long(mono.size());
    data.data_out = uit.data();
    data.output_frames = long(uit.size());
    data.src_ratio = verhouding;
    // The empty result of a failed conversion reaches bewerk as a recording without sound, and is
    // reported as such.
    if (src_simple(&data, SRC_SINC_MEDIUM_QUALITY, 1) != 0)
        return {};
    uit.resize(size_t(data.output_frames_gen));
    return uit;
}

std::vector<float> knipStilte(const std::vector<float> &mono, int rate)
{
    const size_t lengte = std::max<size_t>(size_t(rate * Venster), 1);
    const std::vector<float> niveaus = vensterNiveaus(mono, lengte);
    const float luidste = niveaus.empty() ? 0 : *std::max_element(niveaus.begin(), niveaus.end());
    if (luidste < Stilte)
        return {};
    // A loudest window of 0.5 gives a threshold of 0.025; one of 0.04 would give 0.002, so Stilte
    // holds instead. The threshold is never above the loudest window, so both searches below find
    // one.
    const float drempel = std::max(Stilte, luidste * DeelVanLuidste);
    const auto klinkt = [drempel](float n) {
        return n >= drempel;
    };
    const size_t eerste
            = size_t(std::find_if(niveaus.begin(), niveaus.end(), klinkt) - niveaus.begin());
    // Counted from the back: with ten windows of which number 6 is the last to sound, the distance
    // to rend() is 7, less one is 6.
    const size_t laatste
            = size_t(niveaus.rend() - std::find_if(niveaus.rbegin(), niveaus.rend(), klinkt)) - 1;
    const size_t rand = size_t(std::lround(Rand * rate));
    // Compared before subtracting, since an unsigned difference below zero would wrap round.
    const size_t begin = eerste * lengte > rand ? eerste * lengte - rand : 0;
    const size_t eind = std::min(mono.size(), (laatste + 1) * lengte + rand);
    return {mono.begin() + qsizetype(begin), mono.begin() + qsizetype(eind)};
}

void maakGelijk(std::vector<float> &mono, int rate)
{
    // The level of the voice itself: the margins of silence would lower it.
    const size_t rand = std::min(mono.size() / 2, size_t(std::lround(Rand * rate)));
    double som = 0;
    float piek = 0;
    for (size_t i = rand; i < mono.size() - rand; ++i)
        som += double(mono[i]) * double(mono[i]);
    // The peak is taken over the margins too, because the gain is applied to them as well.
    for (const float s : mono)
        piek = std::max(piek, std::abs(s));
    const size_t n = mono.size() - 2 * rand;
    // `rand` is at most half the samples, so this difference cannot wrap. When the margins take up
    // everything, or nothing sounds between them, the samples stay as they are.
    if (n == 0 || som <= 0 || piek <= 0)
        return;
    const float rms = float(std::sqrt(som / double(n)));
    // The smaller gain wins: a voice with one sharp peak stays below Doelniveau rather than going
    // over Piek.
    const float versterking = std::min(Doelniveau / rms, Piek / piek);
    for (float &s : mono)
        s *= versterking;
}

Klank bewerk(Klank klank)
{
    if (!klank.fout.isEmpty())
        return klank;
    // A float file may hold what is no number; it is silence here.
    for (float &s : klank.mono)
        if (!std::isfinite(s))
            s = 0.0f;
    // The order matters: trimming and levelling both count in samples at StemRate, and levelling
    // expects the margins that trimming leaves at either end.
    klank.mono = herbemonster(klank.mono, klank.rate, StemRate);
    klank.rate = StemRate;
    klank.mono = knipStilte(klank.mono, StemRate);
    if (klank.mono.empty())
        return mislukt(QStringLiteral("er is niets op te horen"));
    maakGelijk(klank.mono, StemRate);
    return klank;
}

Klank leesBestand(const QString &pad)
{
    // Opened without waiting, so that a pipe under the file's name cannot hold the window; only a
    // regular file is read.
    const int fd = ::open(QFile::encodeName(pad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return mislukt(QStringLiteral("het bestand kan niet geopend worden"));
    QFile bestand;
    // Once this succeeds the QFile closes the descriptor on every return; only when it fails is
    // that left to be done here.
    if (!bestand.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return mislukt(QStringLiteral("het bestand kan niet geopend worden"));
    }
    struct stat info
    {
    };
    // Asked of the open descriptor, not the path, so that what is checked is what is read.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return mislukt(QStringLiteral("dit is geen gewoon bestand"));
    const QString teGroot = QStringLiteral("het bestand is groter dan %1 MB")
                                    .arg(GrootsteBestand / (1024 * 1024));
    if (info.st_size > GrootsteBestand)
        return mislukt(teGroot);
    // One byte more than allowed, so that a file that grew after its size was asked is still
    // noticed, while one of exactly the limit passes.
    const QByteArray inhoud = bestand.read(GrootsteBestand + 1);
    if (inhoud.size() > GrootsteBestand)
        return mislukt(teGroot);
    return leesGeluid(inhoud);
}

Klank leesGeluid(const QByteArray &inhoud)
{
    if (inhoud.isEmpty())
        return mislukt(QStringLiteral("het bestand is leeg"));
    Geheugen geheugen {&inhoud};
    SF_VIRTUAL_IO io {&Geheugen::lengte, &Geheugen::zoek, &Geheugen::lees, &Geheugen::schrijf,
                      &Geheugen::waar};
    SF_INFO info {};
    SNDFILE *bestand = sf_open_virtual(&io, SFM_READ, &info, &geheugen);
    if (!bestand)
        return mislukt(QStringLiteral("dit is geen geluidsbestand dat gelezen kan worden"));
    // Declared after `geheugen` and `io`, so the handle is closed before the memory it reads
    // through goes.
    const auto sluit = qScopeGuard([bestand] { sf_close(bestand); });
    if (info.channels < 1 || info.channels > 64 || info.samplerate < 4000
        || info.samplerate > 384000)
        return mislukt(QStringLiteral("dit geluid heeft een vorm die niet gelezen kan worden"));
    // A tenth of a second over is tolerated, both in the stated length and in what is read: 4410
    // frames at 44100 Hz.
    const sf_count_t langste = sf_count_t(info.samplerate) * LangsteSeconden;
    // An MP3's length is an estimate; what is read counts too.
    if (info.frames > langste + info.samplerate / 10)
        return mislukt(teLang.arg(LangsteSeconden));
    std::vector<float> interleaved;
    std::vector<float> blok(size_t(4096 * info.channels));
    for (;;) {
        // Counts frames, not samples: 4096 stereo frames fill 8192 floats.
        const sf_count_t n = sf_readf_float(bestand, blok.data(), 4096);
        if (n <= 0)
            break;
        interleaved.insert(interleaved.end(), blok.begin(),
                           blok.begin() + qsizetype(n * info.channels));
        // Checked after each block, so a file that states too short a length costs at most one
        // block beyond the limit.
        if (sf_count_t(interleaved.size()) > (langste + info.samplerate / 10) * info.channels)
            return mislukt(teLang.arg(LangsteSeconden));
    }
    if (interleaved.empty())
        return mislukt(QStringLiteral("er staat geen geluid in het bestand"));
    Klank klank;
    klank.mono = naarMono(interleaved, info.channels);
    klank.rate = info.samplerate;
    return klank;
}

// The header states StemRate whatever is passed in, so the samples must already be at that rate.
QByteArray alsWav(const std::vector<float> &mono)
{
    const quint32 data = quint32(mono.size() * 2);
    QByteArray uit;
    uit.reserve(qsizetype(44 + data));
    // Lowest byte first, as WAV wants it: 1036 in four bytes becomes 0C 04 00 00.
    const auto le = [&uit](quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            uit.append(char((v >> (8 * i)) & 0xff));
    };
    uit.append("RIFF");
    // The size of all that follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the
    // data chunk's header, and the samples.
    le(36 + data, 4);
    uit.append("WAVEfmt ");
    le(16, 4);
    le(1, 2); // PCM
    le(1, 2); // mono
    le(StemRate, 4);
    le(StemRate * 2, 4);
    le(2, 2);
    le(16, 2);
    uit.append("data");
    le(data, 4);
    // Clamped before scaling, so that no sample wraps to the opposite sign: 1.0 and above become
    // 32767, -1.0 and below -32767.
    for (const float s : mono)
        le(quint16(qint16(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))), 2);
    return uit;
}

} // namespace Stem
