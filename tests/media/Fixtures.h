#pragma once

// Small sound files made on the spot: MIDI tunes whose length is known to the millisecond and WAV
// images of a tone or of silence. Below them, what the sound and speech tests share beyond the
// files: the stream recorded by SDL's disk driver and measured, stand-ins for the synthesiser
// (defined in Fixtures.cpp, the tumbelo_media_fixtures library).

#include "media/AudioStream.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace Fixtures {

struct Note
{
    int start; // ms
    int length; // ms
    int key;
    int velocity = 100;
    int channel = 0;
};

inline void putBig(QByteArray &out, quint32 value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char((value >> (8 * i)) & 0xff));
}

inline void putVarLength(QByteArray &out, quint32 value)
{
    char bytes[4];
    int n = 0;
    bytes[n++] = char(value & 0x7f);
    while (value >>= 7)
        bytes[n++] = char((value & 0x7f) | 0x80);
    while (n)
        out.append(bytes[--n]);
}

// A format 0 file whose tick is one millisecond (1000 ticks to a quarter of 1 000 000 us). The
// track ends at `end` ms, or with its last note when `end` is 0. Every channel used gets
// `program`.
inline QByteArray midi(std::vector<Note> notes, int program, int end = 0)
{
    struct Event
    {
        int time;
        QByteArray bytes;
    };
    std::vector<Event> events;
    std::vector<bool> channels(16);
    for (const Note &n : notes) {
        channels[size_t(n.channel)] = true;
        const auto message = [](int status, int key, int velocity) {
            QByteArray bytes;
            bytes.append(char(status)).append(char(key)).append(char(velocity));
            return bytes;
        };
        events.push_back({n.start, message(0x90 | n.channel, n.key, n.velocity)});
        events.push_back({n.start + n.length, message(0x80 | n.channel, n.key, 0)});
        end = std::max(end, n.start + n.length);
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const Event &a, const Event &b) { return a.time < b.time; });

    QByteArray track;
    track.append(QByteArray::fromHex("00ff51030f4240")); // tempo: 1 000 000 us per quarter
    for (int c = 0; c < 16; ++c) {
        if (channels[size_t(c)]) {
            putVarLength(track, 0);
            track.append(char(0xc0 | c));
            track.append(char(program));
        }
    }
    int now = 0;
    for (const Event &e : events) {
        putVarLength(track, quint32(e.time - now));
        track.append(e.bytes);
        now = e.time;
    }
    putVarLength(track, quint32(end - now));
    track.append(QByteArray::fromHex("ff2f00"));

    QByteArray file("MThd");
    putBig(file, 6, 4);
    putBig(file, 0, 2); // format 0
    putBig(file, 1, 2); // one track
    putBig(file, 1000, 2); // ticks per quarter
    file.append("MTrk");
    putBig(file, quint32(track.size()), 4);
    file.append(track);
    return file;
}

// One held note of `ms` milliseconds: a tune of exactly that length.
inline QByteArray heldNote(int ms, int program = 19, int key = 60)
{
    return midi({{0, ms, key}}, program);
}

// A busier tune for measuring: a melody over a chord and a bass line, `seconds` long.
inline QByteArray reel(int seconds)
{
    std::vector<Note> notes;
    static const int melody[] = {64, 71, 71, 69, 71, 64, 71, 71, 69, 71, 74, 71, 69, 67, 66, 62};
    for (int t = 0, i = 0; t < seconds * 1000; t += 180, ++i)
        notes.push_back({t, 170, melody[i % 16], 90, 0});
    for (int t = 0; t < seconds * 1000; t += 1440) {
        for (int key : {52, 55, 59})
            notes.push_back({t, 1400, key, 60, 1});
        notes.push_back({t, 700, 40, 80, 2});
        notes.push_back({t + 720, 700, 47, 80, 2});
    }
    QByteArray file = midi(notes, 40);
    return file;
}

// A PCM WAV image of 16-bit samples, interleaved for `channels`.
inline QByteArray wav(const std::vector<qint16> &samples, int channels, int rate)
{
    const quint32 data = quint32(samples.size() * 2);
    QByteArray out("RIFF");
    auto le = [&out](quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.append(char((v >> (8 * i)) & 0xff));
    };
    le(36 + data, 4);
    out.append("WAVEfmt ");
    le(16, 4);
    le(1, 2); // PCM
    le(quint32(channels), 2);
    le(quint32(rate), 4);
    le(quint32(rate * channels * 2), 4);
    le(quint32(channels * 2), 2);
    le(16, 2);
    out.append("data");
    le(data, 4);
    for (qint16 s : samples)
        le(quint16(s), 2);
    return out;
}

// A sine of `hz` at `amplitude` (0..1 of full scale), mono.
inline QByteArray tone(int ms, double hz = 440, double amplitude = 0.5, int rate = 22050)
{
    std::vector<qint16> samples(size_t(rate * ms / 1000));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = qint16(
                std::lround(32767 * amplitude * std::sin(2 * M_PI * hz * double(i) / rate)));
    return wav(samples, 1, rate);
}

inline QByteArray silence(int ms, int rate = 44100)
{
    return wav(std::vector<qint16>(size_t(rate * ms / 1000) * 2), 2, rate);
}

// The WAV header the synthesiser writes to a pipe: it cannot go back to fill in the sizes.
inline QByteArray asStreamed(QByteArray wav)
{
    qToLittleEndian<quint32>(0x7ffff024, wav.data() + 4);
    qToLittleEndian<quint32>(0x7ffff000, wav.data() + 40);
    return wav;
}

// The synthesiser's own output format: 16-bit mono at 22050 Hz, streamed.
inline QByteArray spoken(int ms, double amplitude = 0.5)
{
    return asStreamed(tone(ms, 300, amplitude, 22050));
}

// 500 characters of fruit names: far more than is ever read aloud.
inline QString text500()
{
    QString text;
    while (text.size() < 500)
        text += QStringLiteral("watermeloen ");
    return text.left(500);
}

// Debian's two General MIDI SoundFonts. A test that renders music names the one it renders with,
// so that what else is installed changes nothing; a test about any SoundFont has a row for each.
struct SoundFont
{
    const char *name = nullptr;
    const char *package = nullptr;
    const char *path = nullptr;

    QString file() const { return QString::fromLatin1(path); }
    bool installed() const { return QFileInfo(file()).isFile(); }
};

inline constexpr SoundFont TimGM6mb {"TimGM6mb", "timgm6mb-soundfont",
                                     "/usr/share/sounds/sf2/TimGM6mb.sf2"};
inline constexpr SoundFont FluidR3 {"FluidR3", "fluid-soundfont-gm",
                                    "/usr/share/sounds/sf2/FluidR3_GM.sf2"};
inline constexpr SoundFont Debian[] = {TimGM6mb, FluidR3};

// Skips the test, naming the package, when `soundFont` is not installed.
#define SKIP_WITHOUT_SOUNDFONT(soundFont) \
    do { \
        if (!(soundFont).installed()) \
            QSKIP(qPrintable(QLatin1String((soundFont).package) \
                             + QLatin1String(" is not installed"))); \
    } while (false)

// The stream and its recording. SDL's disk driver writes each 23 ms buffer after 2 ms, faster
// than real time, so that the tests look at what sounds, not when.

constexpr qint64 framesOf(int ms)
{
    return qint64(ms) * Media::AudioStream::SampleRate / 1000;
}

// Waits, without handling events, until the stream has handed `frames` frames to the device.
bool waitForFrames(qint64 frames);
// Waits, without handling events, until the stream has started an utterance other than the one
// at frame `before` (-1: any).
bool waitForVoice(qint64 before = -1);
// The disk driver, once chosen, writes to `file`.
void recordTo(const QString &file);
// The stream anew on the disk driver, with `leadMs` of it written before it returns.
bool startRecording(int leadMs = 0);
// The stream closed, which closes `file`, and back on the dummy driver; what was written.
QByteArray recorded(const QString &file);
// The RMS level of frames [from, from + count) of a recording; -1 beyond it.
double level(const QByteArray &recording, qint64 from, qint64 count);

// Speech.

// Starts reading aloud anew with `program` (empty: espeak-ng), once its voice check has come back.
bool useProgram(const QString &program);
// espeak-ng itself, when it is there with its Dutch voice.
bool realSynthesiser();

// A throw-away folder for the speech tests: stand-ins for espeak-ng, what they read, a short
// utterance for them to give back ("spraak.wav") and the stream's recording.
class SpeechFolder
{
public:
    static constexpr const char *DutchVoice
            = " 5  nl              --/M      Dutch              gmw/nl";

    // The folder made, spraak.wav in it, the recording pointed at it and the stream on the dummy
    // driver until a test records.
    bool setUp();
    QString dirPath() const { return m_dir.path(); }
    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }
    // A stand-in for espeak-ng: it lists `voices`, writes what it reads on standard input to the
    // file "gelezen", one text a line, then runs `then`, all in this folder.
    QString standIn(const QByteArray &then, const QByteArray &voices = DutchVoice);
    // What the stand-ins have read, in order.
    QStringList read() const;
    // The stream closed and back on the dummy driver; what it wrote since the recording started.
    QByteArray recording() const { return recorded(path(QStringLiteral("stroom.raw"))); }

private:
    QTemporaryDir m_dir;
    int m_standIns = 0;
};

} // namespace Fixtures

Q_DECLARE_METATYPE(Fixtures::SoundFont)
