#pragma once

// Small sound files made on the spot: MIDI tunes whose length is known to the millisecond and WAV
// images of a tone or of silence.

#include <QByteArray>
#include <QtEndian>

#include <cmath>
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

} // namespace Fixtures
